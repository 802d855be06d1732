/*
 * Helpers for placing the window, decoding its picture and turning pad levels into screen colours
 * and back. The free functions keep no state, and the two colour conversions are matched so that a
 * level of 0 to 127 survives the trip out and back.
 */
#include "app/FormMainParts.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace nubi {

QPoint CentredPosition(const QRect& workArea, const QSize& frame) {
    // In a work area 1920 wide, a frame of 800 starts 560 from the left; one of 2000 starts at the
    // left edge, as the negative rest counts as 0.
    return {workArea.left() + std::max(workArea.width() - frame.width(), 0) / 2,
            workArea.top() + std::max(workArea.height() - frame.height(), 0) / 2};
}

QImage StretchedImage(const QString& file, QSize size, qreal pixelRatio) {
    // Decoded straight at the size it is drawn at: the JPEG reader then
    // scales while decoding, sharper and much faster than scaling afterwards.
    QImageReader reader(file);
    // At ratio 1.5 a size of 300 by 200 is decoded as 450 by 300 pixels; the ratio set below makes
    // it draw at 300 by 200 again.
    reader.setScaledSize(size * pixelRatio);
    QImage image = reader.read();
    if (!image.isNull()) image.setDevicePixelRatio(pixelRatio);
    return image;
}

QPixmap StretchedPicture(const QString& file, QSize size, qreal pixelRatio) {
    QImage image = StretchedImage(file, size, pixelRatio);
    if (image.isNull()) return {};
    return QPixmap::fromImage(std::move(image));
}

QColor PadLightColour(int red, int green, int blue) {
    // Rounds down: level 64 gives 128, level 127 gives 255.
    const auto level = [](int value) { return std::clamp(value, 0, 127) * 255 / 127; };
    return QColor(level(red), level(green), level(blue));
}

std::array<int, 3> PadLevels(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    // Adding 127 makes up for the rounding down: 128 gives 16383 / 255 = 64, where plain division
    // would give 63.
    const auto level = [](int value) { return (std::clamp(value, 0, 255) * 127 + 127) / 255; };
    return {level(rgb.red()), level(rgb.green()), level(rgb.blue())};
}

QColor HotLightColour() { return QApplication::palette().color(QPalette::Active, QPalette::Link); }

RoundedShape::RoundedShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void RoundedShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Window));
    // Corner arcs a quarter of the shorter side across.
    const qreal radius = std::min(width(), height()) / 8.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

}  // namespace nubi
