#include "app/widgets/SceneButton.h"

#include "app/widgets/OverlayCaption.h"

#include <QPainter>

namespace nubi {

SceneButton::SceneButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setAutoRaise(true);
    setAutoFillBackground(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab and pressed with Space; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void SceneButton::SetDiffers(bool differs) {
    if (differs == differs_) return;
    differs_ = differs;
    update();
}

void SceneButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!differs_) return;
    QPainter painter(this);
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
