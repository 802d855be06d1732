#pragma once

// Small pieces of the main window that need no window: the centring rule,
// the pad light colours, the stand-in for a system colour, and the rounded shape.

#include "app/CaptionLayout.h"

#include <QColor>

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <array>

namespace nubi {

inline QRect ToQRect(const LayoutRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

// Top-left corner of a window of outer size `frame` centred on `workArea`;
// a work area too small for the window puts the window on its left or top edge.
QPoint CentredPosition(const QRect& workArea, const QSize& frame);

// The picture in `file` stretched to `size` (device-independent pixels) for
// a screen of `pixelRatio`; a null pixmap when it cannot be read.
QPixmap StretchedPicture(const QString& file, QSize size, qreal pixelRatio);
// The same as an image, which unlike a pixmap may be read on any thread.
QImage StretchedImage(const QString& file, QSize size, qreal pixelRatio);

// The colour a pad lights in with levels 0..127 of red, green and blue;
// levels outside that range count as the nearest bound.
QColor PadLightColour(int red, int green, int blue);

// The levels 0..127 of red, green and blue nearest to `colour`: the inverse of PadLightColour.
std::array<int, 3> PadLevels(const QColor& colour);

// The system's hot-light colour; Qt has none, and the palette's link colour plays its part.
// (The other areas' colours: app/WindowColours.h.)
QColor HotLightColour();

// A rounded rectangle filled with the palette's window colour.
class RoundedShape : public QWidget {
public:
    explicit RoundedShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace nubi
