#include "app/widgets/SceneButton.h"

#include "app/widgets/OverlayCaption.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace nubi {

SceneButton::SceneButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setAutoRaise(true);
    setAutoFillBackground(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Reached with Tab and pressed with Space; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void SceneButton::SetDiffers(bool differs) {
    if (differs == differs_) return;
    differs_ = differs;
    update();
}

QFont SceneButton::Face() const {
    QFont face = font();
    face.setBold(isChecked());
    return face;
}

QString SceneButton::ShownText() const {
    return QFontMetrics(Face()).elidedText(text(), Qt::ElideRight, width() - 2 * TextMargin);
}

bool SceneButton::event(QEvent* event) {
    // The whole name, where the button had to shorten it.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (ShownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QToolButton::event(event);
}

void SceneButton::paintEvent(QPaintEvent*) {
    // The scene being edited in the selection's colours, the others plain:
    // which scene is down reads at a glance, in a light or a dark theme.
    QPainter painter(this);
    const bool down = isChecked() || isDown();
    const QPalette& colours = palette();
    painter.fillRect(rect(), down           ? colours.color(QPalette::Highlight)
                             : underMouse() ? colours.color(QPalette::Light)
                                            : colours.color(QPalette::Button));
    painter.setFont(Face());
    painter.setPen(down ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(TextMargin, 0, -TextMargin, 0), Qt::AlignCenter, ShownText());
    if (hasFocus()) {
        painter.setPen(
            QPen(down ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
    if (!differs_) return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(OverlayCaption::DifferenceColour(), 2, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(rect().adjusted(2, 2, -2, -2));
}

void SceneButton::nextCheckState() {
    // An exclusive group keeps its checked button down by itself, and lifts
    // the previous one through this very call; alone, a click never lifts it.
    if (group())
        QToolButton::nextCheckState();
    else
        setChecked(true);
}

}  // namespace nubi
