#pragma once

class QWidget;

namespace nubi {

// A frame in the selection colour around a widget that has the keyboard, drawn
// last in its paintEvent: the platform's own focus marks on drop-down lists
// and number fields are too faint to find the cursor by.
void DrawFocusFrame(QWidget* widget);

}  // namespace nubi
