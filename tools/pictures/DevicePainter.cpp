/*
 * Paints the device as plain QPainter shapes, with gradients and stacked translucent layers
 * standing in for light and depth. PaintDevice runs the part painters from the body upwards, and
 * within each part shadows and glows come before the shape that covers their middle. The parts
 * share one painter and do not restore its pen or brush, so each sets what it needs before
 * drawing. The two Render functions only prepare an image, a background and a transform, which
 * keeps both pictures identical in their details.
 */
#include "tools/pictures/DevicePainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace nubi::pictures {

namespace {

// A key: square at the back, rounded towards the player.
QPainterPath KeyPath(const QRectF& rect, double radius) {
    // The corners of the rectangle serve as control points, so the curves stay inside it. With a
    // width of 60 and a radius of 10 the straight front edge runs from 50 back to 10; the radius
    // must not exceed half the width.
    QPainterPath path;
    path.moveTo(rect.topLeft());
    path.lineTo(rect.topRight());
    path.lineTo(rect.right(), rect.bottom() - radius);
    path.quadTo(rect.bottomRight(), QPointF(rect.right() - radius, rect.bottom()));
    path.lineTo(rect.left() + radius, rect.bottom());
    path.quadTo(rect.bottomLeft(), QPointF(rect.left(), rect.bottom() - radius));
    path.closeSubpath();
    return path;
}

// Stops are fractions of the rectangle's height, 0 at the top. The gradient stays tied to this
// rectangle even when the shape filled with it is smaller, as with the gloss on the pads.
QLinearGradient Vertical(const QRectF& rect, std::initializer_list<std::pair<double, QColor>> stops) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour);
    return gradient;
}

// A soft shadow from stacked translucent rounded rectangles; QPainter has
// no blur, and this is enough at the sizes the picture is shown.
void SoftShadow(QPainter& painter, const QRectF& rect, double radius, QPointF offset, double spread, int alpha) {
    painter.setPen(Qt::NoPen);
    constexpr int steps = 8;
    // Each layer is smaller than the one before, so the overlap, and with it the darkness, grows
    // towards the middle. The corner radius grows along with the rectangle to keep the outlines
    // parallel.
    for (int i = steps; i >= 1; --i) {
        const double grow = spread * i / steps;
        // The division is in whole numbers, so an alpha below 8 draws nothing. An alpha of 120
        // gives eight layers of 15, which together cover about 38%, less than a single layer of
        // 120 would with its 47%.
        painter.setBrush(QColor(0, 0, 0, alpha / steps));
        painter.drawRoundedRect(rect.translated(offset).adjusted(-grow, -grow, grow, grow), radius + grow,
                                radius + grow);
    }
}

QPointF OnCircle(QPointF centre, double radius, double degreesFromTop) {
    // Angles run clockwise, since y grows downwards: 0 is straight up, 90 is to the right and -90
    // to the left.
    const double angle = degreesFromTop * std::numbers::pi / 180;
    return centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

void PaintBody(QPainter& painter, const DeviceLayout& layout) {
    const QRectF& body = layout.body;
    // The spread equals the 8 pixels the layout leaves beside the body, so the shadow just reaches
    // the picture's sides.
    SoftShadow(painter, body, 64, QPointF(0, 4), 8, 120);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Vertical(body, {{0, QColor(0x4a, 0x4d, 0x53)},
                                     {0.03, QColor(0x33, 0x36, 0x3b)},
                                     {0.5, QColor(0x2a, 0x2c, 0x31)},
                                     {0.97, QColor(0x1e, 0x20, 0x23)},
                                     {1, QColor(0x15, 0x16, 0x18)}}));
    painter.drawRoundedRect(body, 64, 64);

    // The face plate of the control half, a shade lighter, with a fine
    // bevel line that catches the light along its top.
    const QRectF plate = layout.panel.adjusted(18, 18, -18, -6);
    painter.setBrush(Vertical(plate, {{0, QColor(0x36, 0x39, 0x3e)}, {1, QColor(0x2b, 0x2d, 0x32)}}));
    painter.setPen(QPen(QColor(0x1b, 0x1c, 0x1f), 3));
    painter.drawRoundedRect(plate, 48, 48);
    painter.setPen(QPen(QColor(0x56, 0x5a, 0x61), 2));
    painter.setBrush(Qt::NoBrush);
    // Moving in by 3 and taking 3 off the radius keeps this line parallel to the plate's edge,
    // corners included. The brush must be off by now, or the plate would be filled again.
    painter.drawRoundedRect(plate.adjusted(3, 3, -3, -3), 45, 45);
}

void PaintFunctionButtons(QPainter& painter, const DeviceLayout& layout) {
    for (const QRectF& button : layout.functionButtons) {
        // This leaves the painter without a pen and with a black brush, so the button's own pen
        // and brush have to be set after it.
        SoftShadow(painter, button, 12, QPointF(0, 6), 6, 150);
        painter.setPen(QPen(QColor(0x18, 0x19, 0x1b), 2));
        painter.setBrush(Vertical(button, {{0, QColor(0x6a, 0x6e, 0x75)},
                                           {0.12, QColor(0x55, 0x59, 0x5f)},
                                           {0.85, QColor(0x44, 0x47, 0x4c)},
                                           {1, QColor(0x35, 0x37, 0x3b)}}));
        painter.drawRoundedRect(button, 12, 12);
    }

    for (int i = 0; i < 4; ++i) {
        const QPointF centre = layout.lights[i];
        const double r = layout.lightRadius;
        const bool lit = i == 0;  // scene 1 is the one in use
        if (lit) {
            // The glow reaches three times the lens radius and fades to nothing there. It is drawn
            // first so that the lens covers its bright centre.
            QRadialGradient glow(centre, r * 3);
            glow.setColorAt(0, QColor(255, 120, 60, 150));
            glow.setColorAt(1, QColor(255, 120, 60, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(centre, r * 3, r * 3);
        }
        painter.setPen(QPen(QColor(0x15, 0x15, 0x16), 4));
        // The centre is moved up and to the left, as if lit from there. The far rim lies about
        // 1.42 r away, beyond the gradient's 1.3 r, and simply keeps the last colour.
        QRadialGradient lens(centre - QPointF(r * 0.3, r * 0.3), r * 1.3);
        lens.setColorAt(0, lit ? QColor(255, 226, 190) : QColor(0x7a, 0x3a, 0x34));
        lens.setColorAt(0.5, lit ? QColor(255, 96, 40) : QColor(0x4d, 0x22, 0x20));
        lens.setColorAt(1, lit ? QColor(200, 50, 20) : QColor(0x2c, 0x14, 0x13));
        painter.setBrush(lens);
        painter.drawEllipse(centre, r, r);
    }
}

void PaintKnobs(QPainter& painter, const DeviceLayout& layout) {
    // Where each knob's pointer stands; kept off the middle, where the
    // caption's two lines of text lie.
    constexpr std::array<double, 4> pointerAngles{-125, -55, 55, 125};
    const double r = layout.knobRadius;
    for (int k = 0; k < 4; ++k) {
        const QPointF centre = layout.knobCentres[k];

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x8c, 0x91, 0x98));
        // Eleven dots, 27 degrees apart, cover the sweep from -135 to 135 and leave the gap at the
        // bottom.
        for (int step = 0; step <= 10; ++step)
            painter.drawEllipse(OnCircle(centre, r + 13, -135 + 27 * step), 3.2, 3.2);

        QRadialGradient shadow(centre + QPointF(0, 8), r + 10);
        // Inside 80% of the radius the shadow is even, and only the outer fifth fades. The knob
        // covers most of it, leaving a soft rim that is widest below because of the shift by 8.
        shadow.setColorAt(0.8, QColor(0, 0, 0, 170));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        painter.setBrush(shadow);
        painter.drawEllipse(centre + QPointF(0, 8), r + 10, r + 10);

        QRadialGradient skirt(centre - QPointF(r * 0.3, r * 0.4), r * 1.5);
        skirt.setColorAt(0, QColor(0x4c, 0x4f, 0x54));
        skirt.setColorAt(1, QColor(0x1f, 0x20, 0x23));
        painter.setBrush(skirt);
        painter.setPen(QPen(QColor(0x10, 0x10, 0x12), 2));
        painter.drawEllipse(centre, r, r);

        painter.setPen(QPen(QColor(0x17, 0x18, 0x1a), 2.2));
        // Sixty teeth at 6 degrees close the circle. They start at 0.8 r, just outside the cap's
        // 0.76 r, and stop short of the skirt's outline.
        for (int tooth = 0; tooth < 60; ++tooth)
            painter.drawLine(OnCircle(centre, r * 0.8, tooth * 6), OnCircle(centre, r - 1.5, tooth * 6));

        const double capRadius = r * 0.76;
        QRadialGradient cap(centre - QPointF(capRadius * 0.35, capRadius * 0.45), capRadius * 1.6);
        cap.setColorAt(0, QColor(0x3c, 0x3e, 0x43));
        cap.setColorAt(0.55, QColor(0x22, 0x23, 0x26));
        cap.setColorAt(1, QColor(0x14, 0x15, 0x17));
        painter.setBrush(cap);
        painter.setPen(QPen(QColor(0x0c, 0x0c, 0x0d), 2.5));
        painter.drawEllipse(centre, capRadius, capRadius);
        painter.setPen(QPen(QColor(0x5a, 0x5d, 0x63), 2));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // runs from 60 to 170 degrees, over the top and down the left, on the side where the cap's
        // gradient is brightest.
        painter.drawArc(
            QRectF(centre.x() - capRadius + 2, centre.y() - capRadius + 2, 2 * capRadius - 4, 2 * capRadius - 4),
            60 * 16, 110 * 16);

        painter.setPen(QPen(QColor(0xee, 0xee, 0xea), 5, Qt::SolidLine, Qt::RoundCap));
        // The pointer lies wholly on the skirt, outside the cap, which leaves the cap free for the
        // caption. Its round end adds 2.5 to the length, so stopping at r - 3 keeps it within the
        // knob.
        painter.drawLine(OnCircle(centre, r * 0.86, pointerAngles[k]), OnCircle(centre, r - 3, pointerAngles[k]));
    }
}

void PaintSliders(QPainter& painter, const DeviceLayout& layout) {
    QFont numberFont("Arial");
    // A size in pixels follows the painter's transform like the shapes do, whereas one in points
    // would also depend on the target's resolution.
    numberFont.setPixelSize(40);
    numberFont.setBold(true);
    for (int k = 0; k < 4; ++k) {
        const QRectF track = layout.sliderTracks[k];
        const double x = track.center().x();

        painter.setPen(QPen(QColor(0x4b, 0x4f, 0x55), 2));
        // Nine marks with every fourth one longer, so the ends and the middle stand out. A track
        // 260 high puts them 30 apart. The longest reach 42 from the centre, so the cap, 44 to
        // either side, hides the marks it lies over.
        for (int step = 0; step <= 8; ++step) {
            const double y = track.top() + 10 + step * (track.height() - 20) / 8;
            const double length = step % 4 == 0 ? 16 : 10;
            painter.drawLine(QPointF(x - 26 - length, y), QPointF(x - 26, y));
            painter.drawLine(QPointF(x + 26, y), QPointF(x + 26 + length, y));
        }

        painter.setPen(QPen(QColor(0x44, 0x47, 0x4c), 2));
        painter.setBrush(QColor(0x06, 0x06, 0x07));
        painter.drawRoundedRect(track, 9, 9);

        const QRectF cap = layout.sliderCaps[k];
        // The track is already drawn, so the cap's shadow falls on it as well as on the plate.
        SoftShadow(painter, cap, 8, QPointF(0, 8), 6, 160);
        painter.setPen(QPen(QColor(0x0e, 0x0e, 0x10), 2));
        painter.setBrush(Vertical(cap, {{0, QColor(0x5a, 0x5e, 0x64)},
                                        {0.2, QColor(0x3c, 0x3f, 0x44)},
                                        {0.8, QColor(0x2a, 0x2c, 0x30)},
                                        {1, QColor(0x1c, 0x1d, 0x20)}}));
        painter.drawRoundedRect(cap, 8, 8);
        painter.setPen(QPen(QColor(0x0d, 0x0d, 0x0e), 4));
        painter.drawLine(QPointF(cap.left() + 8, cap.center().y()), QPointF(cap.right() - 8, cap.center().y()));

        painter.setFont(numberFont);
        painter.setPen(QColor(0xb4, 0xb9, 0xc1));
        painter.drawText(layout.sliderNumbers[k], Qt::AlignHCenter | Qt::AlignTop, QString::number(k + 1));
    }
}

void PaintPads(QPainter& painter, const DeviceLayout& layout) {
    painter.setPen(QPen(QColor(0x0a, 0x0a, 0x0b), 3));
    painter.setBrush(Vertical(layout.padPlate, {{0, QColor(0x12, 0x13, 0x15)}, {1, QColor(0x1d, 0x1e, 0x21)}}));
    painter.drawRoundedRect(layout.padPlate, 30, 30);

    // Pale tints, as the pads glow at rest: the black captions stay legible.
    constexpr std::array<double, 8> hues{0.0, 0.08, 0.14, 0.33, 0.5, 0.58, 0.72, 0.88};
    for (int p = 0; p < 8; ++p) {
        const QRectF pad = layout.pads[p];
        // Both colours have the same hue at full brightness and differ only in saturation, so the
        // face fades to near white in the middle without getting darker at the edge.
        const QColor edge = QColor::fromHsvF(float(hues[p]), 0.34f, 1.0f);
        const QColor centre = QColor::fromHsvF(float(hues[p]), 0.08f, 1.0f);

        // For a pad 190 wide the radius is about 137. The halo is even up to 82 from the centre,
        // then fades: its alpha is about 69 at the middle of a pad's side and 36 where the
        // enlarged rectangle ends, while that rectangle's corners lie beyond the fade.
        QRadialGradient glow(pad.center(), pad.width() * 0.72);
        QColor halo = edge;
        halo.setAlpha(90);
        glow.setColorAt(0.6, halo);
        halo.setAlpha(0);
        glow.setColorAt(1, halo);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawRoundedRect(pad.adjusted(-20, -20, 20, 20), 36, 36);

        // The pale centre sits a tenth of the height above the middle and stays even up to 55% of
        // the radius, so the tint gathers at the edges and mostly at the bottom.
        QRadialGradient face(pad.center() - QPointF(0, pad.height() * 0.1), pad.width() * 0.72);
        face.setColorAt(0, centre);
        face.setColorAt(0.55, centre);
        face.setColorAt(1, edge);
        painter.setBrush(face);
        painter.setPen(QPen(edge.darker(135), 3));
        painter.drawRoundedRect(pad, 22, 22);

        painter.setPen(Qt::NoPen);
        // A gloss that is gone after the top 30%, or 57 of 190 pixels. It lies over the finished
        // face, and the inset of 4 keeps it off the coloured outline.
        painter.setBrush(Vertical(pad, {{0, QColor(255, 255, 255, 110)}, {0.3, QColor(255, 255, 255, 0)}}));
        painter.drawRoundedRect(pad.adjusted(4, 4, -4, -4), 19, 19);
    }
}

void PaintKeyboard(QPainter& painter, const DeviceLayout& layout) {
    const QRectF bed = layout.keybed;
    painter.setPen(QPen(QColor(0x4a, 0x4d, 0x53), 2));
    painter.setBrush(QColor(0x0b, 0x0b, 0x0c));
    painter.drawRoundedRect(bed, 18, 18);

    const double keysTop = layout.whiteKeys[0].top();
    // The strip fills the last 16 of the 30 pixels between the top of the keybed and the keys, and
    // ends exactly where the keys begin.
    const QRectF felt(bed.left() + 10, keysTop - 16, bed.width() - 20, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Vertical(felt, {{0, QColor(0x3a, 0x0f, 0x12)}, {1, QColor(0x6e, 0x1f, 0x24)}}));
    painter.drawRect(felt);

    for (const QRectF& key : layout.whiteKeys) {
        painter.setPen(QPen(QColor(0x9d, 0x9c, 0x97), 2));
        // The stops at 0.95 and 0.96 are so close that they read as an edge, where the top of the
        // key turns down at the front.
        painter.setBrush(Vertical(key, {{0, QColor(0xe4, 0xe3, 0xde)},
                                        {0.04, QColor(0xf7, 0xf7, 0xf3)},
                                        {0.6, QColor(0xfb, 0xfb, 0xf8)},
                                        {0.95, QColor(0xec, 0xeb, 0xe6)},
                                        {0.96, QColor(0xdd, 0xdc, 0xd6)},
                                        {1, QColor(0xc6, 0xc4, 0xbe)}}));
        painter.drawPath(KeyPath(key, 10));
    }

    // All the shadows go down before the first black key, so that none can darken a neighbouring
    // key that is already painted. They must also follow the white keys, on which they fall.
    for (const QRectF& key : layout.blackKeys) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 60));
        // The shadow reaches further to the right and down than to the left. The smaller one laid
        // over it darkens the part next to the key to about 45% black, leaving a lighter fringe.
        painter.drawPath(KeyPath(key.adjusted(-4, 0, 10, 14), 12));
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawPath(KeyPath(key.adjusted(0, 0, 5, 7), 10));
    }

    // Seen from above a black key is its sloped sides around a narrower
    // top face; all of it stays dark, so the lime captions can overhang
    // the face a little and still read.
    for (const QRectF& key : layout.blackKeys) {
        painter.setPen(QPen(QColor(0x03, 0x03, 0x04), 2));
        painter.setBrush(Vertical(key, {{0, QColor(0x08, 0x08, 0x09)}, {1, QColor(0x14, 0x14, 0x16)}}));
        painter.drawPath(KeyPath(key, 10));

        // For a key 100 wide and 300 high the face is 74 wide and ends at 261, and the lip runs
        // from 253 to 296. The lip is painted first and the face then covers its upper 8 pixels,
        // so the face's rounded corners show the lip behind them instead of the darker key.
        const double side = 0.13 * key.width();
        const QRectF face(key.left() + side, key.top(), key.width() - 2 * side, 0.87 * key.height());
        const QRectF lip(face.left(), face.bottom() - 8, face.width(), key.bottom() - 4 - (face.bottom() - 8));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Vertical(lip, {{0, QColor(0x30, 0x31, 0x35)}, {1, QColor(0x1c, 0x1d, 0x20)}}));
        painter.drawPath(KeyPath(lip, 8));
        painter.setPen(QPen(QColor(0x3a, 0x3b, 0x40), 2));
        painter.setBrush(Vertical(
            face, {{0, QColor(0x14, 0x14, 0x16)}, {0.06, QColor(0x26, 0x27, 0x2b)}, {1, QColor(0x19, 0x1a, 0x1c)}}));
        painter.drawPath(KeyPath(face, 8));
    }
}

}  // namespace

void PaintDevice(QPainter& painter, const DeviceLayout& layout) {
    // The hints stay set on the caller's painter afterwards, as do the last pen, brush and font.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintBody(painter, layout);
    PaintFunctionButtons(painter, layout);
    PaintSliders(painter, layout);
    PaintKnobs(painter, layout);
    PaintPads(painter, layout);
    PaintKeyboard(painter, layout);
}

QImage RenderDevicePicture() {
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the device leaves the corners uncovered, so the
    // fill has to come first.
    image.fill(QColor(0, 128, 192));
    QPainter painter(&image);
    PaintDevice(painter, MakeDeviceLayout());
    return image;
}

QImage RenderAboutPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    // PaintDevice sets this too, but the wide shadow below is drawn before that call.
    painter.setRenderHint(QPainter::Antialiasing);
    // A margin and a wider shadow than in the main window, where the body
    // has to fill its frame.
    const double margin = 0.03 * size.height();
    // The shift comes before the scaling, so it counts in pixels of the target. At 600x400 the
    // margin is 12 and the picture gets 576x376, with 7.2 free above it and 16.8 below, where the
    // shadow needs the room.
    painter.translate(margin, margin * 0.6);
    // The two factors are independent, so a size with other proportions stretches the device
    // instead of cropping it.
    painter.scale((size.width() - 2 * margin) / PictureWidth, (size.height() - 2 * margin) / PictureHeight);
    const DeviceLayout layout = MakeDeviceLayout();
    // Offset and spread are in picture pixels and shrink with the device. PaintDevice then adds
    // its own narrow shadow on top, which darkens the area close to the body.
    SoftShadow(painter, layout.body, 64, QPointF(0, 26), 26, 110);
    PaintDevice(painter, layout);
    return image;
}

}  // namespace nubi::pictures
