#include "tools/pictures/Icons.h"

#include "tools/pictures/DevicePainter.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgGenerator>
#include <QtEndian>

#include <cstdint>

namespace nubi::pictures {

namespace {

constexpr int DrawingSize = 256;  // the icon is drawn in these units, then scaled

void PaintIcon(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(8, 8, DrawingSize - 16, DrawingSize - 16);
    QLinearGradient blue(tile.topLeft(), tile.bottomLeft());
    blue.setColorAt(0, QColor(0x1a, 0x9a, 0xd8));
    blue.setColorAt(1, QColor(0, 0x6c, 0xa6));
    painter.setPen(QPen(QColor(0, 0x4c, 0x78), 4));
    painter.setBrush(blue);
    painter.drawRoundedRect(tile, 44, 44);

    // The device fills the tile's width; its picture is wider than high.
    const double width = tile.width() - 24;
    const double height = width * PictureHeight / PictureWidth;
    painter.translate(tile.center().x() - width / 2, tile.center().y() - height / 2);
    painter.scale(width / PictureWidth, height / PictureHeight);
    PaintDevice(painter, MakeDeviceLayout());
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

template <typename T>
void Append(QByteArray& out, T value, bool bigEndian) {
    char bytes[sizeof(T)];
    if (bigEndian)
        qToBigEndian(value, bytes);
    else
        qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

}  // namespace

QImage RenderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(double(size) / DrawingSize, double(size) / DrawingSize);
    PaintIcon(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray IconSvg() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(DrawingSize, DrawingSize));
    generator.setViewBox(QRect(0, 0, DrawingSize, DrawingSize));
    generator.setTitle(QStringLiteral("Pavox Nubi"));
    QPainter painter(&generator);
    PaintIcon(painter);
    painter.end();
    return bytes;
}

// ICONDIR, one ICONDIRENTRY per image (a width or height of 256 is written
// as 0), then the PNG data.
QByteArray IcoFile(const std::vector<QImage>& images) {
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) pngs.push_back(PngBytes(image));
    QByteArray out;
    Append<std::uint16_t>(out, 0, false);
    Append<std::uint16_t>(out, 1, false);  // an icon, not a cursor
    Append<std::uint16_t>(out, std::uint16_t(images.size()), false);
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.append(char(images[i].width() >= 256 ? 0 : images[i].width()));
        out.append(char(images[i].height() >= 256 ? 0 : images[i].height()));
        out.append(char(0));  // no palette
        out.append(char(0));
        Append<std::uint16_t>(out, 1, false);   // colour planes
        Append<std::uint16_t>(out, 32, false);  // bits per pixel
        Append<std::uint32_t>(out, std::uint32_t(pngs[i].size()), false);
        Append<std::uint32_t>(out, offset, false);
        offset += std::uint32_t(pngs[i].size());
    }
    for (const QByteArray& png : pngs) out.append(png);
    return out;
}

// "icns", the file length, then per image a type code, the entry length and
// the PNG data. Only the sizes that have a PNG type code are written.
QByteArray IcnsFile(const std::vector<QImage>& images) {
    QByteArray entries;
    for (const QImage& image : images) {
        const char* type = image.width() == 16    ? "icp4"
                           : image.width() == 32  ? "icp5"
                           : image.width() == 64  ? "icp6"
                           : image.width() == 128 ? "ic07"
                           : image.width() == 256 ? "ic08"
                                                  : nullptr;
        if (!type) continue;
        const QByteArray png = PngBytes(image);
        entries.append(type, 4);
        Append<std::uint32_t>(entries, std::uint32_t(8 + png.size()), true);
        entries.append(png);
    }
    QByteArray out("icns");
    Append<std::uint32_t>(out, std::uint32_t(8 + entries.size()), true);
    out.append(entries);
    return out;
}

}  // namespace nubi::pictures
