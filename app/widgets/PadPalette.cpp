/*
 * Draws the pad colours as one row of equal swatches and turns a click or a key into a picked
 * colour. Painting, hit testing and tool tips take their geometry from SwatchRect, so they agree
 * on where a swatch lies. Mouse and keyboard share current_: the arrows, Home and End only move
 * it, while Pick sets it, repaints and emits the levels.
 */
#include "app/widgets/PadPalette.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace nubi {
namespace {

constexpr int Gap = 2;

// Scales the levels 0..127 to the screen's 0..255, rounding down: 127 gives 255, 100 gives 200 and
// 32 gives 64.
QColor Shown(const PadPalette::Entry& entry) {
    const auto level = [](int value) { return value * 255 / 127; };
    return {level(entry.red), level(entry.green), level(entry.blue)};
}

}  // namespace

PadPalette::PadPalette(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QCoreApplication::translate("nubi::PadPalette", "Pad colours"));
}

QRect PadPalette::SwatchRect(int index) const {
    const int count = static_cast<int>(Colours.size());
    // Whole pixels only; what the division leaves over stays empty at the right. At width 200 the
    // eight swatches are (200 - 14) / 8 = 23 wide, and the last covers 175 to 197.
    const int width = (this->width() - Gap * (count - 1)) / count;
    return {index * (width + Gap), 0, width, height()};
}

int PadPalette::SwatchAt(QPoint point) const {
    for (int index = 0; index < static_cast<int>(Colours.size()); ++index)
        if (SwatchRect(index).contains(point)) return index;
    return -1;
}

void PadPalette::Pick(int index) {
    current_ = index;
    update();
    const Entry& entry = Colours[static_cast<std::size_t>(index)];
    emit Picked(entry.red, entry.green, entry.blue);
}

void PadPalette::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int index = 0; index < static_cast<int>(Colours.size()); ++index) {
        const QRect swatch = SwatchRect(index);
        painter.fillRect(swatch, Shown(Colours[static_cast<std::size_t>(index)]));
        painter.setPen(palette().color(QPalette::WindowText));
        // drawRect() with a thin pen reaches one pixel past the rectangle's size, so it is shrunk
        // to keep the rim inside the swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        // The keyboard's place: a frame of the highlight colour inside the swatch it is on.
        QPen pen(palette().color(QPalette::Highlight), 2);
        painter.setPen(pen);
        painter.drawRect(SwatchRect(current_).adjusted(1, 1, -1, -1));
    }
}

// Only the place of release counts; a release in a gap picks nothing.
void PadPalette::mouseReleaseEvent(QMouseEvent* event) {
    const int index = SwatchAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0) Pick(index);
}

void PadPalette::keyPressEvent(QKeyEvent* event) {
    const int last = static_cast<int>(Colours.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left: current_ = std::max(0, current_ - 1); break;
    case Qt::Key_Right: current_ = std::min(last, current_ + 1); break;
    case Qt::Key_Home: current_ = 0; break;
    case Qt::Key_End: current_ = last; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: Pick(current_); return;
    default: QWidget::keyPressEvent(event); return;
    }
    update();
}

bool PadPalette::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = SwatchAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), QLatin1String(Colours[static_cast<std::size_t>(index)].name), this,
                               SwatchRect(index));
        else
            QToolTip::hideText();
        // Handled over a gap as well, where any tip still showing is hidden.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace nubi
