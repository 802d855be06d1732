#include "app/widgets/SceneButton.h"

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

void SceneButton::nextCheckState() {
    // An exclusive group keeps its checked button down by itself, and lifts
    // the previous one through this very call; alone, a click never lifts it.
    if (group())
        QToolButton::nextCheckState();
    else
        setChecked(true);
}

}  // namespace nubi
