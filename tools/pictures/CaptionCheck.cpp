#include "tools/pictures/CaptionCheck.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nubi::pictures {

const std::array<SampleSet, 3> SampleSets{{
    {"number", "16", "CC#\n127", "CC#\n127", "Note\nC#-1", "CC#\n127", "CC#\n127"},
    {"values", "Global", "U/R\n127", "L/L\n127", "Control Change", "OFF\n127", "OFF\n127"},
    {"words", "Global", "Enable", "Enable", "No Assign", "Mome", "Mome"},
}};

namespace {

QFont CaptionFont() {
    QFont font("Arial");
    font.setPixelSize(14);
    return font;
}

QColor TextColour(const CaptionRect& caption) { return IsLime(caption.kind) ? QColor(0, 255, 0) : QColor(0, 0, 0); }

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb rgb) {
    return 0.2126 * Channel(qRed(rgb)) + 0.7152 * Channel(qGreen(rgb)) + 0.0722 * Channel(qBlue(rgb));
}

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

QString SampleText(const SampleSet& set, const CaptionRect& caption) {
    switch (caption.kind) {
    case CaptionKind::Group: return set.group;
    case CaptionKind::Knob: return set.knob;
    case CaptionKind::Slider: return set.slider;
    case CaptionKind::Pad: return set.pad;
    case CaptionKind::WhiteKey: return set.whiteKey;
    case CaptionKind::BlackKey: return set.blackKey;
    }
    return {};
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
    window.fill(QColor(0, 128, 192));
    QPainter painter(&window);
    painter.drawImage(
        QPoint(PictureFrame.left, PictureFrame.top),
        picture.scaled(PictureFrame.width, PictureFrame.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return window;
}

std::vector<Legibility> MeasureLegibility(const QImage& window, const SampleSet& set) {
    std::vector<Legibility> results;
    for (const CaptionRect& caption : CaptionRects) {
        // The caption clips its text to its own rectangle, as a label does.
        QImage ink(caption.width, caption.height, QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        {
            QPainter painter(&ink);
            painter.setFont(CaptionFont());
            painter.setPen(Qt::white);
            painter.drawText(QRect(0, 0, caption.width, caption.height), CaptionFlags, SampleText(set, caption));
        }

        Legibility result;
        result.caption = caption;
        result.worstContrast = 21;
        int poor = 0;
        const QRgb text = TextColour(caption).rgb();
        for (int y = 0; y < caption.height; ++y) {
            for (int x = 0; x < caption.width; ++x) {
                if (qAlpha(ink.pixel(x, y)) < 128) continue;
                const double contrast = Contrast(text, window.pixel(caption.left + x, caption.top + y));
                ++result.inkPixels;
                result.worstContrast = std::min(result.worstContrast, contrast);
                if (contrast < MinimumContrast) ++poor;
            }
        }
        result.poorShare = result.inkPixels > 0 ? double(poor) / result.inkPixels : 0;
        results.push_back(result);
    }
    return results;
}

QImage CheckSheet(const QImage& window, const SampleSet& set) {
    QImage sheet = window.copy();
    QPainter painter(&sheet);
    painter.setFont(CaptionFont());
    for (const CaptionRect& caption : CaptionRects) {
        const QRect rect(caption.left, caption.top, caption.width, caption.height);
        painter.setPen(QPen(QColor(255, 0, 255), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(TextColour(caption));
        painter.drawText(rect, CaptionFlags, SampleText(set, caption));
    }
    return sheet;
}

}  // namespace nubi::pictures
