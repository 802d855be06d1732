/*
 * Turns the window's caption rectangles into the geometry of the device picture. ToPicture removes
 * the frame's offset and stretch, and MakeDeviceLayout builds the controls around the mapped
 * captions, so a caption that moves takes its control with it. The steps depend on each other: the
 * first knob fixes the right edge of the function buttons, the fitted key pitch gives the keybed,
 * and the keybed's top closes the panel.
 */
#include "tools/pictures/DeviceLayout.h"

#include <algorithm>

namespace nubi::pictures {

namespace {

// For a 2014x1186 picture in a 713x306 frame these are about 2.82 and 3.88. They differ, so a
// square caption becomes a tall rectangle here.
constexpr double ScaleX = double(PictureWidth) / PictureFrame.width;
constexpr double ScaleY = double(PictureHeight) / PictureFrame.height;

std::array<QRectF, 4> CaptionsOf(CaptionKind kind) {
    // Caption numbers start at 1, and at() throws for one outside 1..4. A number without a caption
    // leaves an empty rectangle.
    std::array<QRectF, 4> rects;
    for (const CaptionRect& caption : CaptionRects) {
        if (caption.kind == kind) rects.at(caption.number - 1) = ToPicture(caption);
    }
    return rects;
}

// White-key captions are rounded to whole pixels; a least-squares line
// through their centres gives the keyboard's true pitch and origin.
void FitWhiteKeys(double& origin, double& pitch) {
    // n is both the index of the current key and, after the loop, the count, so the white keys
    // must be listed from left to right and there must be at least two. Centres 100, 160 and 221
    // give a pitch of (3 * 602 - 3 * 481) / (3 * 5 - 9) = 60.5 and an origin of about 99.8.
    double n = 0, sumI = 0, sumX = 0, sumII = 0, sumIX = 0;
    for (const CaptionRect& caption : CaptionRects) {
        if (caption.kind != CaptionKind::WhiteKey) continue;
        const double x = ToPicture(caption).center().x();
        sumI += n;
        sumX += x;
        sumII += n * n;
        sumIX += n * x;
        n += 1;
    }
    pitch = (n * sumIX - sumI * sumX) / (n * sumII - sumI * sumI);
    origin = (sumX - pitch * sumI) / n;
}

}  // namespace

QRectF ToPicture(const QRectF& windowRect) {
    return QRectF((windowRect.left() - PictureFrame.left) * ScaleX, (windowRect.top() - PictureFrame.top) * ScaleY,
                  windowRect.width() * ScaleX, windowRect.height() * ScaleY);
}

QRectF ToPicture(const CaptionRect& caption) {
    return ToPicture(QRectF(caption.left, caption.top, caption.width, caption.height));
}

DeviceLayout MakeDeviceLayout() {
    DeviceLayout layout;
    layout.body = QRectF(8, 8, PictureWidth - 16, PictureHeight - 14);

    const auto knobCaptions = CaptionsOf(CaptionKind::Knob);
    const auto sliderCaptions = CaptionsOf(CaptionKind::Slider);
    const auto groupCaptions = CaptionsOf(CaptionKind::Group);

    // The shorter side counts because the stretch makes captions unequal; the knob's diameter is
    // 94% of it.
    layout.knobRadius = 0.47 * std::min(knobCaptions[0].width(), knobCaptions[0].height());
    for (int k = 0; k < 4; ++k) {
        layout.knobCentres[k] = knobCaptions[k].center();

        // The slider caption covers the upper part of the track; the track
        // ends just above the group caption, where the number is printed.
        const double x = sliderCaptions[k].center().x();
        const double top = sliderCaptions[k].top() - 8;
        const double bottom = groupCaptions[k].top() - 16;
        layout.sliderTracks[k] = QRectF(x - 9, top, 18, bottom - top);
        const double capY = top + 0.64 * (bottom - top);
        layout.sliderCaps[k] = QRectF(x - 44, capY - 24, 88, 48);
        // The height always comes to 50, as bottom is 16 above the group caption: the box runs
        // from 14 above that caption's top to 36 below it.
        layout.sliderNumbers[k] = QRectF(x - 40, bottom + 2, 80, groupCaptions[k].top() + 34 - bottom);
    }

    // Function buttons fill the room left of the knob scale, from the top of
    // the knob row down to the group captions, the lights underneath.
    const double blockRight = layout.knobCentres[0].x() - layout.knobRadius - 56;
    const double blockLeft = layout.body.left() + 46;
    const double gap = 30;
    const double buttonWidth = (blockRight - blockLeft - gap) / 2;
    const double rowTop = knobCaptions[0].top() + 10;
    const double rowPitch = 92;
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 4; ++row) {
            layout.functionButtons[column * 4 + row] =
                QRectF(blockLeft + column * (buttonWidth + gap), rowTop + row * rowPitch, buttonWidth, 56);
        }
    }
    layout.lightRadius = 13;
    // The last button ends at rowTop + 332, so the lights lie 80 below it.
    const double lightsY = rowTop + 4 * rowPitch + 44;
    for (int i = 0; i < 4; ++i)
        layout.lights[i] = QPointF(blockLeft + 22 + i * (blockRight - blockLeft - 44) / 3, lightsY);

    // Starting from the opposite extremes lets the first pad replace all four values.
    double padLeft = PictureWidth, padTop = PictureHeight, padRight = 0, padBottom = 0;
    for (const CaptionRect& caption : CaptionRects) {
        if (caption.kind != CaptionKind::Pad) continue;
        const QPointF centre = ToPicture(caption).center();
        constexpr double side = 190;
        // A fixed side around the caption's centre keeps the pads square despite the uneven
        // stretch.
        const QRectF pad(centre.x() - side / 2, centre.y() - side / 2, side, side);
        layout.pads[caption.number - 1] = pad;
        padLeft = std::min(padLeft, pad.left());
        padTop = std::min(padTop, pad.top());
        padRight = std::max(padRight, pad.right());
        padBottom = std::max(padBottom, pad.bottom());
    }
    layout.padPlate = QRectF(padLeft - 24, padTop - 24, padRight - padLeft + 48, padBottom - padTop + 48);

    double origin = 0;
    FitWhiteKeys(origin, layout.whitePitch);
    const double pitch = layout.whitePitch;
    // The origin is the centre of the lowest key, so half a pitch is added at either end: 15 keys
    // span 15 pitches.
    const double keyboardLeft = origin - pitch / 2;
    const double keyboardRight = origin + 14 * pitch + pitch / 2;
    const double keysTop = 632;
    const double keysBottom = layout.body.bottom() - 14;
    layout.keybed =
        QRectF(keyboardLeft - 16, keysTop - 30, keyboardRight - keyboardLeft + 32, keysBottom - keysTop + 38);
    layout.panel =
        QRectF(layout.body.left(), layout.body.top(), layout.body.width(), layout.keybed.top() - layout.body.top());
    for (int i = 0; i < 15; ++i) {
        const double left = keyboardLeft + i * pitch;
        layout.whiteKeys[i] = QRectF(left + 3, keysTop, pitch - 6, keysBottom - keysTop);
    }

    // Black keys sit exactly under their captions, reaching a little below.
    const double blackWidth = 0.82 * pitch;
    // Black keys are stored in caption order, not by number; the table may hold at most ten.
    int black = 0;
    for (const CaptionRect& caption : CaptionRects) {
        if (caption.kind != CaptionKind::BlackKey) continue;
        const QRectF rect = ToPicture(caption);
        layout.blackKeys[black++] =
            QRectF(rect.center().x() - blackWidth / 2, keysTop, blackWidth, rect.bottom() + 10 - keysTop);
    }
    return layout;
}

}  // namespace nubi::pictures
