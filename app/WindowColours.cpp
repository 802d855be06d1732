/*
 * Derives the colours of the window's areas from a palette and puts them on the widgets.
 * ApplyWindowColours does it once for a given palette; FollowPaletteChanges installs an event
 * filter on the application that repeats it with the new palette. Light or dark is decided by
 * comparing the lightness of text and window.
 */
#include "app/WindowColours.h"

#include "app/FormMainUi.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QWidget>

namespace nubi {
namespace {

// Starts from the widget's current palette, so its other roles survive the change.
void SetWindowColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// Applies the colours again when the desktop's palette changes.
class PaletteWatcher : public QObject {
public:
    PaletteWatcher(FormMainUi& ui, QObject* parent) : QObject(parent), ui_(ui) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application sees the events of other objects too; the test on qApp keeps
        // the colouring to the application's own notice.
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            ApplyWindowColours(ui_, QApplication::palette());
        return QObject::eventFilter(watched, event);
    }

private:
    FormMainUi& ui_;
};

}  // namespace

bool IsDarkPalette(const QPalette& palette) {
    // Text of lightness 0 on a window of 240 is light, 255 on 50 is dark; equal values count as
    // light.
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

WindowColours WindowColoursFor(const QPalette& palette) {
    // Qt has no caption colours; these palette roles play their part.
    const QColor inactiveCaption = palette.color(QPalette::Inactive, QPalette::Window);
    const QColor gradientInactiveCaption = palette.color(QPalette::Inactive, QPalette::Midlight);
    if (!IsDarkPalette(palette))
        return {QColor(0, 128, 192), inactiveCaption, gradientInactiveCaption, QColor(Qt::white), QColor(Qt::black)};
    return {QColor(0, 56, 84), inactiveCaption, gradientInactiveCaption, palette.color(QPalette::Window),
            palette.color(QPalette::WindowText)};
}

void ApplyWindowColours(FormMainUi& ui, const QPalette& palette) {
    const WindowColours colours = WindowColoursFor(palette);
    SetWindowColour(ui.Shape1->parentWidget(), colours.Background);
    SetWindowColour(ui.Shape1, colours.ControlArea);
    SetWindowColour(ui.Panel1, colours.SceneBar);
    for (QFrame* shape : {ui.Shape2, ui.Shape3, ui.Shape4, ui.Shape5}) {
        QPalette frame = shape->palette();
        frame.setColor(QPalette::Window, colours.SceneFrameFill);
        frame.setColor(QPalette::WindowText, colours.SceneFrameLine);
        shape->setPalette(frame);
    }
}

// Reacts to later changes; the first colouring needs its own call of ApplyWindowColours. Each call
// adds another watcher, and the watcher keeps a reference, so `ui` must outlive the widget that
// owns it.
void FollowPaletteChanges(FormMainUi& ui) {
    // The application hears of a new palette; gone with the window.
    qApp->installEventFilter(new PaletteWatcher(ui, ui.Shape1->parentWidget()));
}

}  // namespace nubi
