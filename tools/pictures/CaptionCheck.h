#pragma once

#include "app/CaptionLayout.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace nubi::pictures {

// Texts of the kind the overlay modes write, one per caption kind; each set
// stresses the captions differently (two short lines, wide values, words).
struct SampleSet {
    const char* name;
    const char* group;
    const char* knob;
    const char* slider;
    const char* pad;
    const char* whiteKey;
    const char* blackKey;
};

extern const std::array<SampleSet, 3> SampleSets;

const SampleSet* FindSampleSet(const QString& name);
QString SampleText(const SampleSet& set, const CaptionRect& caption);
QString CaptionName(const CaptionRect& caption);

// WCAG's level for normal text; a caption may have a few antialiased ink
// pixels over an edge of its control, but no more.
constexpr double MinimumContrast = 4.5;
constexpr double MaximumPoorShare = 0.02;

struct Legibility {
    CaptionRect caption;
    int inkPixels = 0;
    double worstContrast = 0;
    double poorShare = 0;  // ink pixels below MinimumContrast, 0..1
};

// The main window's client area with only the background and the picture
// stretched into its frame.
QImage WindowArea(const QImage& picture);

// How each caption's sample text stands out from the picture under it,
// pixel by pixel of the text's ink.
std::vector<Legibility> MeasureLegibility(const QImage& window, const SampleSet& set);

// The window area with every caption outlined and its sample text drawn in
// its colour, for a person to look at.
QImage CheckSheet(const QImage& window, const SampleSet& set);

}  // namespace nubi::pictures
