#pragma once

#include <QColor>
#include <QPalette>

namespace nubi {

struct FormMainUi;

// The colours of the window's own areas, by role. With a light palette they
// are the window's long-standing looks; with a dark one (text lighter than
// the window) darker counterparts, so that the palette's light text stays
// readable on them. The captions over the device picture keep their colours:
// the picture does not change with the desktop.
struct WindowColours {
    QColor Background;      // the client area around the picture and the scene buttons
    QColor ControlArea;     // the rounded "CONTROL" area under the list and the panels
    QColor SceneBar;        // behind the scene buttons
    QColor SceneFrameFill;  // the thin frames around the scene buttons
    QColor SceneFrameLine;
};

bool IsDarkPalette(const QPalette& palette);
WindowColours WindowColoursFor(const QPalette& palette);

// Gives the window's areas the colours of `palette`, and again whenever the
// application's palette changes.
void ApplyWindowColours(FormMainUi& ui, const QPalette& palette);
void FollowPaletteChanges(FormMainUi& ui);

}  // namespace nubi
