#pragma once

#include "tools/pictures/DeviceLayout.h"

#include <QImage>
#include <QSize>

class QPainter;

namespace nubi::pictures {

// Draws the top view in picture pixels (2014x1186) over what the target
// already holds; the painter's transform maps them onto the target.
void PaintDevice(QPainter& painter, const DeviceLayout& layout);

// The main window's picture: the device on the window's own blue, so that
// the rounded corners blend into the window around the frame.
QImage RenderDevicePicture();

// The About window's picture: the same top face at a smaller size, on the
// button-face grey of that window.
QImage RenderAboutPicture(QSize size);

}  // namespace nubi::pictures
