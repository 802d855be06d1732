#include "app/widgets/OverlayCaption.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace nubi {
namespace {

// A carriage return (alone or before a line feed) starts a new line; QLabel
// breaks plain text only at line feeds.
QString ShownText(QString caption) {
    caption.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return caption;
}

}  // namespace

void PaintPadLight(QPainter& painter, const QRectF& face, const QColor& light, bool ringOnly) {
    const QColor pale((light.red() + 255) / 2, (light.green() + 255) / 2, (light.blue() + 255) / 2);
    painter.setPen(QPen(light, 3));
    painter.setBrush(ringOnly ? QBrush(Qt::NoBrush) : QBrush(pale));
    painter.drawRoundedRect(face, 6, 6);
}

QString SpokenCaption(const QString& caption) {
    if (caption == QLatin1String("---")) return QCoreApplication::translate("nubi::OverlayCaption", "none");
    QString spoken = ShownText(caption);
    spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (spoken.startsWith(QLatin1String("CC# "))) spoken.remove(2, 1);
    return spoken;
}

OverlayCaption::OverlayCaption(QWidget* parent) : QLabel(parent) {
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(14);
    setFont(arial);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(false);
}

void OverlayCaption::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    const QString shown = ShownText(caption);
    if (shown == text()) return;
    setText(shown);
    ++textChanges_;
    UpdateAccessibleName();
}

void OverlayCaption::SetSubject(const QString& subject) {
    subject_ = subject;
    UpdateAccessibleName();
}

void OverlayCaption::UpdateAccessibleName() {
    if (subject_.isEmpty()) return;
    setAccessibleName(subject_ + QLatin1String(": ") + SpokenCaption(caption_));
}

void OverlayCaption::SetLight(const QColor& light) {
    if (light == light_) return;
    light_ = light;
    update();
}

void OverlayCaption::SetHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    if (highlighted) {
        // Set each time: the window may have given the caption a palette of its own since.
        QPalette colours = palette();
        colours.setColor(QPalette::Window, HighlightColour());
        setPalette(colours);
    }
    setAutoFillBackground(highlighted);
    update();
}

void OverlayCaption::SetMarks(bool differs, bool clashes) {
    if (differs == differs_ && clashes == clashes_) return;
    differs_ = differs;
    clashes_ = clashes;
    update();
}

void OverlayCaption::paintEvent(QPaintEvent* event) {
    if (light_.isValid()) {
        // A pale face and a rim of the full colour keep the black text readable
        // on any colour, dark ones included. While selected the highlight fills
        // the caption as it does a knob's, and the light is only a ring inside it.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal inset = highlighted_ ? 5.5 : 1.5;
        PaintPadLight(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), light_, highlighted_);
    }
    QLabel::paintEvent(event);
    if (!differs_ && !clashes_) return;
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    // A clash outlines the edge; a difference sits inside it, so both read at once.
    QRect edge = rect().adjusted(0, 0, -1, -1);
    if (clashes_) {
        painter.setPen(QPen(ClashColour(), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(edge.adjusted(1, 1, 0, 0));
        edge.adjust(2, 2, -2, -2);
    }
    if (differs_) {
        painter.setPen(QPen(DifferenceColour(), 2, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(edge.adjusted(1, 1, 0, 0));
    }
}

void OverlayCaption::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps the release here instead of with the picture below.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void OverlayCaption::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        if (rect().contains(event->position().toPoint())) emit Clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace nubi
