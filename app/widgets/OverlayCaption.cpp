#include "app/widgets/OverlayCaption.h"

#include <QMouseEvent>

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
