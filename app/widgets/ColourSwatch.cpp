/*
 * Shows one stored colour inside a thin box frame.
 */
#include "app/widgets/ColourSwatch.h"

#include <QPainter>

namespace nubi {

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
}

void ColourSwatch::SetColour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent* event) {
    {
        // The inner scope ends this painter before QFrame paints, since only one may be active on
        // a widget.
        QPainter painter(this);
        painter.fillRect(contentsRect(), colour_);
    }
    QFrame::paintEvent(event);
}

}  // namespace nubi
