#pragma once

#include "app/CaptionLayout.h"

#include <QPointF>
#include <QRectF>

#include <array>

namespace nubi::pictures {

// Maps a rectangle in main-window pixels onto the picture's own pixels,
// undoing the stretch into the 713x306 frame.
QRectF ToPicture(const QRectF& windowRect);
QRectF ToPicture(const CaptionRect& caption);

// Every control of the top view in picture pixels (2014x1186). All of it
// is derived from the caption rectangles, never placed by eye.
struct DeviceLayout {
    QRectF body;
    QRectF panel;  // the upper, control half of the top face

    std::array<QRectF, 8> functionButtons;  // column by column, top down
    std::array<QPointF, 4> lights;
    double lightRadius = 0;

    std::array<QPointF, 4> knobCentres;
    double knobRadius = 0;

    std::array<QRectF, 4> sliderTracks;
    std::array<QRectF, 4> sliderCaps;
    std::array<QRectF, 4> sliderNumbers;  // where "1".."4" are printed

    QRectF padPlate;
    std::array<QRectF, 8> pads;

    QRectF keybed;
    std::array<QRectF, 15> whiteKeys;  // lowest first
    std::array<QRectF, 10> blackKeys;
    double whitePitch = 0;
};

DeviceLayout MakeDeviceLayout();

}  // namespace nubi::pictures
