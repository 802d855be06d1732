#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace nubi::pictures {

// The PNG sizes of the application icon, smallest first.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The application icon: the device's top view on a tile of the window's
// blue, transparent around the tile.
QImage RenderIcon(int size);

// The same drawing as SVG text.
QByteArray IconSvg();

// A Windows icon file and a macOS icon file holding PNG images, largest last;
// both formats take PNG data for their entries.
QByteArray IcoFile(const std::vector<QImage>& images);
QByteArray IcnsFile(const std::vector<QImage>& images);

}  // namespace nubi::pictures
