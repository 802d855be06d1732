/*
 * Measures how well the captions can be read on a background picture. WindowArea places the
 * picture in a window-sized image, and SampleScene with SampleText supplies long or typical
 * caption texts. MeasureLegibility draws each text off screen to find its pixels and compares the
 * caption's colour with the window pixel under each of them. CheckSheet draws the same texts onto
 * a copy of the window for checking by eye, so font, flags and colours have to be the same in
 * both.
 */
#include "tools/pictures/CaptionCheck.h"

#include "scene/CaptionText.h"
#include "scene/SettingTexts.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nubi::pictures {

// Modes: 1 assign type, 2 CC/note number, 3 lower/left, 4 upper/right,
// 5 behaviour, 6 off value.
const std::array<SampleSet, 3> SampleSets{{
    {"number", 15, PadTypeNote, 2, 2, 2, 2},
    {"values", GlobalChannel, PadTypeControlChange, 4, 3, 1, 6},
    {"words", GlobalChannel, PadTypeNoAssign, 1, 1, 1, 5},
}};

namespace {

// A size in pixels, not points, so the text does not grow or shrink with the screen's resolution.
QFont CaptionFont() {
    QFont font("Arial");
    font.setPixelSize(14);
    return font;
}

QColor TextColour(const CaptionRect& caption) { return IsLime(caption.kind) ? QColor(0, 255, 0) : QColor(0, 0, 0); }

// Turns an sRGB component of 0..255 into linear light of 0..1; luminance may only be summed from
// linear values.
double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb rgb) {
    return 0.2126 * Channel(qRed(rgb)) + 0.7152 * Channel(qGreen(rgb)) + 0.0722 * Channel(qBlue(rgb));
}

// The lighter colour goes on top, so the order of the arguments does not matter. Black and white
// give 1.05 / 0.05 = 21, equal colours give 1.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

const SampleSet* FindSampleSet(const QString& name) {
    for (const SampleSet& set : SampleSets) {
        if (name == QLatin1String(set.name)) return &set;
    }
    return nullptr;
}

// Fills every control with wide values: the note with the longest name for Note pads, and 127, the
// highest MIDI data value, for the other numbers. Of equally long names the first wins, and an
// empty list leaves note 0.
SceneRecord SampleScene(const SampleSet& set, const NoteNames& noteNames) {
    std::int32_t note = 0;
    std::size_t longest = 0;
    for (int n = 0; n < noteNames.Count(); ++n) {
        if (noteNames.Lines()[n].size() > longest) {
            longest = noteNames.Lines()[n].size();
            note = n;
        }
    }
    SceneRecord scene{};
    scene.MIDICh.fill(set.groupChannel);
    scene.KonbEnable.fill(1);
    scene.KonbCCNumber.fill(127);
    scene.KonbURValue.fill(127);
    scene.KonbLLValue.fill(127);
    scene.SliderEnable.fill(1);
    scene.SliderCCNumber.fill(127);
    scene.SliderURValue.fill(127);
    scene.SliderLLValue.fill(127);
    scene.PadAssignType.fill(set.padType);
    scene.PadCCNumber.fill(set.padType == PadTypeNote ? note : 127);
    scene.PadONValue.fill(127);
    scene.PadOFFValue.fill(127);
    scene.KeyAssignType.fill(1);
    scene.KeyCCNumber.fill(127);
    scene.KeyONValue.fill(127);
    scene.KeyOFFValue.fill(127);
    return scene;
}

QString SampleText(const SampleSet& set, const SceneRecord& scene, const NoteNames& noteNames,
                   std::size_t captionIndex) {
    // The mode says which setting the caption shows; group captions use 0 in every set.
    int mode = -1;
    switch (CaptionRects[captionIndex].kind) {
    case CaptionKind::Group: mode = 0; break;
    case CaptionKind::Knob: mode = set.knobMode; break;
    case CaptionKind::Slider: mode = set.sliderMode; break;
    case CaptionKind::Pad: mode = set.padMode; break;
    case CaptionKind::WhiteKey:
    case CaptionKind::BlackKey: mode = set.keyMode; break;
    }
    // The captions are in control-list order after the Common entry.
    const std::optional<std::string> text = CaptionText(scene, static_cast<int>(captionIndex) + 1, mode, noteNames);
    // A control without a caption gives an empty string, which draws no ink.
    if (!text) return {};
    // The caption's carriage returns become line feeds, which Qt draws as line breaks.
    return QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString CaptionName(const CaptionRect& caption) {
    const char* kind = "";
    switch (caption.kind) {
    case CaptionKind::Group: kind = "Group"; break;
    case CaptionKind::Knob: kind = "Knob"; break;
    case CaptionKind::Slider: kind = "Slider"; break;
    case CaptionKind::Pad: kind = "Pad"; break;
    case CaptionKind::WhiteKey:
    case CaptionKind::BlackKey: kind = "Key"; break;
    }
    return QStringLiteral("%1-%2").arg(QLatin1String(kind)).arg(caption.number);
}

QImage WindowArea(const QImage& picture) {
    QImage window(ClientWidth, ClientHeight, QImage::Format_RGB32);
    // Shows wherever the frame does not cover the window.
    window.fill(QColor(0, 128, 192));
    QPainter painter(&window);
    painter.drawImage(
        QPoint(PictureFrame.left, PictureFrame.top),
        picture.scaled(PictureFrame.width, PictureFrame.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return window;
}

std::vector<Legibility> MeasureLegibility(const QImage& window, const SampleSet& set, const NoteNames& noteNames) {
    const SceneRecord scene = SampleScene(set, noteNames);
    std::vector<Legibility> results;
    for (std::size_t i = 0; i < CaptionRects.size(); ++i) {
        const CaptionRect& caption = CaptionRects[i];
        // The caption clips its text to its own rectangle, as a label does.
        QImage ink(caption.width, caption.height, QImage::Format_ARGB32_Premultiplied);
        // On a transparent ground the alpha value alone tells how much of a pixel the text covers.
        ink.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&ink);
            painter.setFont(CaptionFont());
            painter.setPen(Qt::white);
            painter.drawText(QRect(0, 0, caption.width, caption.height), CaptionFlags,
                             SampleText(set, scene, noteNames, i));
        }

        Legibility result;
        result.caption = caption;
        // The highest ratio there is, so any measured pixel can only lower it. A caption without
        // ink keeps 21 and a poor share of 0.
        result.worstContrast = 21;
        int poor = 0;
        const QRgb text = TextColour(caption).rgb();
        for (int y = 0; y < caption.height; ++y) {
            for (int x = 0; x < caption.width; ++x) {
                // Skips pixels less than about half covered, such as the soft edges of letters.
                if (qAlpha(ink.pixel(x, y)) < 128) continue;
                // The ink is drawn in white only to find its shape; the contrast uses the
                // caption's real colour. `window` must be laid out as WindowArea does it, because
                // captions are placed in window coordinates.
                const double contrast = Contrast(text, window.pixel(caption.left + x, caption.top + y));
                ++result.inkPixels;
                result.worstContrast = std::min(result.worstContrast, contrast);
                if (contrast < MinimumContrast) ++poor;
            }
        }
        // With 30 poor pixels among 200 the share is 0.15.
        result.poorShare = result.inkPixels > 0 ? double(poor) / result.inkPixels : 0;
        results.push_back(result);
    }
    return results;
}

QImage CheckSheet(const QImage& window, const SampleSet& set, const NoteNames& noteNames) {
    const SceneRecord scene = SampleScene(set, noteNames);
    QImage sheet = window.copy();
    QPainter painter(&sheet);
    painter.setFont(CaptionFont());
    for (std::size_t i = 0; i < CaptionRects.size(); ++i) {
        const CaptionRect& caption = CaptionRects[i];
        const QRect rect(caption.left, caption.top, caption.width, caption.height);
        painter.setPen(QPen(QColor(255, 0, 255), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
        // reduced by one to keep it inside the caption.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(TextColour(caption));
        painter.drawText(rect, CaptionFlags, SampleText(set, scene, noteNames, i));
    }
    return sheet;
}

}  // namespace nubi::pictures
