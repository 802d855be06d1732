/*
 * Outlines a focused widget.
 */
#include "app/widgets/FocusFrame.h"

#include <QPainter>
#include <QWidget>

namespace nubi {

void DrawFocusFrame(QWidget* widget) {
    if (!widget->hasFocus()) return;
    QPainter painter(widget);
    painter.setPen(QPen(widget->palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen straddles its path; 1 pixel inwards keeps the stroke inside the widget.
    painter.drawRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1));
}

}  // namespace nubi
