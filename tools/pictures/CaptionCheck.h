#pragma once

#include "app/CaptionLayout.h"
#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace nubi::pictures {

// A scene and a display mode per control kind whose captions, as the window
// words them, stress the captions differently (two short lines, wide values,
// words).
struct SampleSet {
    const char* name;
    int groupChannel;  // list position of the groups' channel
    int padType;
    int knobMode;
    int sliderMode;
    int padMode;
    int keyMode;
};

extern const std::array<SampleSet, 3> SampleSets;

const SampleSet* FindSampleSet(const QString& name);

// Every control switched on with the widest values; a Note pad plays the
// first of the longest note names.
SceneRecord SampleScene(const SampleSet& set, const NoteNames& noteNames);

// The caption's text in the set's mode for its kind, with the line break the
// caption shows for the carriage return.
QString SampleText(const SampleSet& set, const SceneRecord& scene, const NoteNames& noteNames,
                   std::size_t captionIndex);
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
std::vector<Legibility> MeasureLegibility(const QImage& window, const SampleSet& set, const NoteNames& noteNames);

// The window area with every caption outlined and its sample text drawn in
// its colour, for a person to look at.
QImage CheckSheet(const QImage& window, const SampleSet& set, const NoteNames& noteNames);

}  // namespace nubi::pictures
