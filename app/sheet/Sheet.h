#pragma once

// A sheet for the music stand: the device picture with one scene's captions
// in a display mode, the scene's name, the file's name and the date, drawn
// for paper (dark on light, legible in black and white). The same painting
// serves a PNG, an SVG, a PDF and a printer; it needs no widgets, so it runs
// under a QGuiApplication without a display.

#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

class QPainter;

namespace nubi {

// Sheet units: 300 to the inch, the PNG's pixels. Everything is laid out in
// these; a device of another resolution scales the painter.
constexpr int SheetDotsPerInch = 300;

enum class SheetScenes {
    One,           // the scene in SheetOptions::scene
    AllOnOnePage,  // the four scenes 2 x 2 on one page
    AllPageEach,   // a page for each scene
};

struct SheetOptions {
    SheetScenes scenes = SheetScenes::One;
    int scene = 1;  // 1..4, for SheetScenes::One
    int mode = 2;   // display mode 0..7
    QPageSize paper{QPageSize::A4};
};

// What a sheet shows besides the choices.
struct SheetSource {
    const SceneBank* bank = nullptr;
    const NoteNames* notes = nullptr;
    QImage picture;    // the device picture; stretched into its frame as the window does
    QString fileName;  // shown as given ("songs.nubi", "Untitled")
    QDate date;
};

// A caption that did not fit its place even when made smaller and broken
// inside words, and so was shortened with an ellipsis.
struct ShortenedCaption {
    int scene;
    int entry;     // control-list index
    QString text;  // the whole caption, lines joined by a blank
};

class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A4 or US Letter in landscape, which suits the wide device; the sheet
// keeps its own 12 mm margins inside the whole paper.
QPageLayout SheetPageLayout(const QPageSize& paper);

// The scenes of each page, in order.
std::vector<std::vector<int>> SheetPages(const SheetOptions& options);

// How a caption's text is set in its place: the lines and the font; made
// smaller, and broken inside words, as far as needed to fit.
struct FittedCaption {
    QFont font;
    QStringList lines;
    bool shortened = false;  // even so too long: the last line ends in an ellipsis
};
// `text` as the window's captions take it: a carriage return starts a new
// line, lines are wrapped at word breaks.
FittedCaption FitCaption(const QString& text, const QFont& font, const QSizeF& place);

// Where the device picture of each scene of a page lies, in sheet units, on
// a page of `pageSize` (the whole paper) showing `sceneCount` scenes.
std::vector<QRectF> PictureRects(const QSizeF& pageSize, int sceneCount);

// Where a caption that the window puts at left, top (width x height, window
// pixels) lies on a sheet whose device picture is drawn into `picture`.
QRectF CaptionPlace(const QRectF& picture, int left, int top, int width, int height);

// Paints one page into `painter`, which works in sheet units with (0, 0) at
// the paper's corner. Appends the captions it had to shorten.
void PaintSheetPage(QPainter& painter, const QSizeF& pageSize, const SheetSource& source, const SheetOptions& options,
                    std::span<const int> scenes, std::vector<ShortenedCaption>* shortened = nullptr);

enum class SheetFormat { Png, Svg, Pdf };
// By the file name's suffix, in any case; nullopt for another one.
std::optional<SheetFormat> SheetFormatOf(const QString& fileName);

struct SheetExport {
    QStringList files;  // what was written
    std::vector<ShortenedCaption> shortened;
};

// Writes the sheet to `fileName`, as PNG (300 dpi), SVG or PDF by its
// suffix. A PDF holds every page; a PNG or SVG of more than one page is one
// file per page, "NAME-1.png" for scene 1 and so on. A file is written whole
// or not at all. Throws SheetError with a message naming the file.
SheetExport ExportSheet(const QString& fileName, const SheetSource& source, const SheetOptions& options);

// "Knob-1 in scene 2: CC# 74" for each caption, one per line.
QString DescribeShortened(const std::vector<ShortenedCaption>& shortened);

}  // namespace nubi
