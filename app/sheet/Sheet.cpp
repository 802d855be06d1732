/*
 * Lays out one scene or all four on landscape paper and writes the sheet as PDF, PNG or SVG.
 * ExportSheet gets the scene numbers of each page from SheetPages and has PaintSheetPage draw
 * them, with the same code for all three formats. PaintSheetPage sets headings above the
 * rectangles from PictureRects, and PaintScene fills each with a paled picture and fitted
 * captions. Captions that had to be cut are collected along the way, and DescribeShortened words
 * them for the user. Pages are painted in memory and written only when all are done; failures
 * leave as SheetError.
 */
#include "app/sheet/Sheet.h"

#include "app/CaptionLayout.h"
#include "app/FormMainParts.h"
#include "app/SceneWords.h"
#include "scene/CaptionText.h"
#include "scene/ControlMap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace nubi {
namespace {

// Sheet lengths are in dots: at 300 dpi a millimetre is 300 / 25.4 = 11.81 of them, and the 12 mm
// margin about 142.
constexpr double UnitsPerMillimetre = SheetDotsPerInch / 25.4;
constexpr double Margin = 12 * UnitsPerMillimetre;
constexpr double Gap = 6 * UnitsPerMillimetre;  // between the scenes of a 2 x 2 page

// The window's caption font, in window pixels at 96 dpi.
constexpr int CaptionPixels = 14;
// How far a caption may shrink before its words are broken.
constexpr double SmallestCaption = 0.6;

const QColor Ink(0, 0, 0);
const QColor Faint(90, 90, 90);  // the frames, and "---": nothing to show

// Sizes are in pixels, not points, so that text measured here has the same size on each output.
// Rounded to whole pixels and kept at 1 or more, since Qt refuses a pixel size of 0.
QFont SheetFont(double pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Wraps each line of `text` to `width`; `overflow` is set when a line stays
// wider (a word too long for the place).
QStringList WrapLines(const QString& text, const QFont& font, double width, QTextOption::WrapMode mode,
                      bool& overflow) {
    QString unified = text;
    // The pair goes first; otherwise its carriage return would become a line break of its own and
    // leave a blank line.
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& paragraph : unified.split(QLatin1Char('\n'))) {
        // A blank line keeps its place. Even an empty text therefore gives one line, which
        // FitCaption relies on when it replaces the last one.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(mode);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Only ever set, never cleared, so the caller starts with false. The 0.01 absorbs
            // rounding in the measured width.
            if (line.naturalTextWidth() > width + 0.01) overflow = true;
            // Drops the space at which the line was broken, which would push a centred line off
            // its middle.
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// Looks at the height only; the width is judged by the overflow flag of WrapLines.
bool Fits(const QStringList& lines, const QFont& font, const QSizeF& place) {
    return lines.size() * QFontMetricsF(font).lineSpacing() <= place.height() + 0.01;
}

// The device picture as paper wants it: grey and pale, so that dark captions
// on white stand out and a black-and-white printer keeps the controls.
QImage PaperPicture(const QImage& picture, const QSizeF& size) {
    // Without a picture the result is null too, and PaintScene then draws just the frame and the
    // captions.
    if (picture.isNull()) return {};
    // No finer than the picture itself, whatever the printer's resolution.
    const double scale = std::min(1.0, picture.width() / size.width());
    // A picture 600 pixels wide for a place of 2400 gives a scale of 0.25 and stays at 600;
    // drawing stretches it later. At least one pixel remains each way.
    const QSize pixels(std::max(1, static_cast<int>(size.width() * scale)),
                       std::max(1, static_cast<int>(size.height() * scale)));
    QImage grey = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        uchar* line = grey.scanLine(y);
        // Keeps two fifths of the distance from white: black 0 becomes 255 - 102 = 153, 205
        // becomes 235, and white stays 255.
        for (int x = 0; x < grey.width(); ++x) line[x] = static_cast<uchar>(255 - (255 - line[x]) * 2 / 5);
    }
    return grey;
}

// Here pad counts from 0, unlike the numbers in the caption table.
QColor PadColour(const SceneRecord& record, int pad) {
    return PadLightColour(record.PadCR[pad], record.PadCG[pad], record.PadCB[pad]);
}

// Draws one caption in its box. The scale is the size of one window pixel in sheet units; swatch
// is null for a control without a colour, and shortened tells whether the text was cut.
void PaintCaption(QPainter& painter, const QRectF& place, double scale, const QString& text, const QColor* swatch,
                  bool& shortened) {
    painter.setPen(QPen(Faint, std::max(1.0, 0.5 * scale)));
    // The white filling keeps the picture from showing through behind the words.
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(place, 3 * scale, 3 * scale);

    QRectF textPlace = place.adjusted(1.5 * scale, 1 * scale, -1.5 * scale, -1 * scale);
    if (swatch) {
        // The pad's colour beside its caption: the words stay dark on white.
        const double side = std::min(12 * scale, place.height() - 6 * scale);
        // The square is at most 12 window pixels wide and shrinks in a low box: a height of 16
        // leaves 16 - 6 = 10.
        const QRectF square(place.left() + 3 * scale, place.center().y() - side / 2, side, side);
        painter.setPen(QPen(Ink, std::max(1.0, 0.5 * scale)));
        painter.setBrush(*swatch);
        painter.drawRect(square);
        // Has to happen before the fitting, so that the words are wrapped and centred in what the
        // square leaves free.
        textPlace.setLeft(square.right() + 2 * scale);
    }

    const FittedCaption fitted = FitCaption(text, SheetFont(CaptionPixels * scale), textPlace.size());
    shortened = fitted.shortened;
    painter.setFont(fitted.font);
    // The text has been through CaptionWords already, so the dash must be put through it as well
    // to compare equal.
    painter.setPen(text == CaptionWords(CaptionDash) ? Faint : Ink);
    const QFontMetricsF metrics(fitted.font);
    // The baseline of the first line, with the whole block centred: around 100, two lines of
    // spacing 20 and ascent 15 start at 100 - 20 + 15 = 95, the second at 115.
    double y = textPlace.center().y() - fitted.lines.size() * metrics.lineSpacing() / 2 + metrics.ascent();
    for (const QString& line : fitted.lines) {
        // One text item per line, so that an SVG holds the words as text.
        const double x = textPlace.center().x() - metrics.horizontalAdvance(line) / 2;
        // A blank line draws nothing but still moves y on.
        if (!line.isEmpty()) painter.drawText(QPointF(x, y), line);
        y += metrics.lineSpacing();
    }
}

// Scene numbers index the bank as they are, and entries count from 1. The bank and the notes of
// the source must be set; the shortened list may be null when nobody wants it.
void PaintScene(QPainter& painter, const QRectF& picture, const SheetSource& source, int scene, int mode,
                std::vector<ShortenedCaption>* shortened) {
    const SceneRecord& record = (*source.bank)[scene];
    const QImage paper = PaperPicture(source.picture, picture.size());
    if (!paper.isNull()) painter.drawImage(picture, paper);
    painter.setPen(QPen(Faint, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture);

    // One window pixel in sheet units, the measure for fonts, pens and insets in PaintCaption.
    const double scale = picture.width() / PictureFrame.width;
    for (int i = 0; i < OverlayLabelCount; ++i) {
        const CaptionRect& rect = CaptionRects[static_cast<std::size_t>(i)];
        const int entry = i + 1;
        const std::optional<std::string> caption = CaptionText(record, entry, mode, *source.notes);
        const QString text = caption ? CaptionWords(*caption) : QString();
        // A default QColor is invalid, which marks the controls that get no swatch. Pad numbers
        // start at 1, so pad 1 reads index 0.
        const QColor colour = rect.kind == CaptionKind::Pad ? PadColour(record, rect.number - 1) : QColor();
        bool cut = false;
        PaintCaption(painter, CaptionPlace(picture, rect.left, rect.top, rect.width, rect.height), scale, text,
                     colour.isValid() ? &colour : nullptr, cut);
        if (cut && shortened) {
            // The full text on a single line for the report. As in WrapLines, the pair is replaced
            // before the lone carriage return, so that one break gives one space.
            QString whole = text;
            whole.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\r'), QLatin1Char(' '));
            shortened->push_back({scene, entry, whole});
        }
    }
}

QString SceneName(const SheetSource& source, int scene) { return Latin1(NameOf((*source.bank)[scene])); }

QString ModeName(int mode) {
    // A mode outside the list gives an empty name instead of reading past the table.
    return mode >= 0 && mode < DisplayModeCount ? SceneWord(DisplayModeItems[static_cast<std::size_t>(mode)])
                                                : QString();
}

// Year-month-day, the same in each language.
QString DateText(const QDate& date) { return date.toString(Qt::ISODate); }

// Draws `text` from `left` on the line whose top is `top`, no wider than
// `width` (a long file name loses its middle, visibly); returns the line's height.
double TextLine(QPainter& painter, const QFont& font, double left, double top, double width, const QString& text,
                Qt::Alignment alignment = Qt::AlignLeft) {
    const QFontMetricsF metrics(font);
    // Elided before the position is worked out: right and centre alignment need the width of the
    // text as drawn.
    const QString shown = metrics.elidedText(text, Qt::ElideMiddle, width);
    painter.setFont(font);
    painter.setPen(Ink);
    double x = left;
    if (alignment & Qt::AlignRight) x = left + width - metrics.horizontalAdvance(shown);
    // Tests a single bit, so Qt::AlignCenter, which contains AlignHCenter, works as well.
    if (alignment & Qt::AlignHCenter) x = left + (width - metrics.horizontalAdvance(shown)) / 2;
    // drawText takes the baseline, while callers think in line tops; the ascent lies between the
    // two.
    painter.drawText(QPointF(x, top + metrics.ascent()), shown);
    return metrics.lineSpacing();
}

// The header of one scene: its name large, "Scene n" and the mode below.
constexpr double NamePixels = 9 * UnitsPerMillimetre;
constexpr double SmallNamePixels = 5.5 * UnitsPerMillimetre;
constexpr double LinePixels = 4.2 * UnitsPerMillimetre;
constexpr double SmallLinePixels = 3.2 * UnitsPerMillimetre;

// Must use the same fonts as PaintSheetPage does for the two heading lines, because PictureRects
// reserves this height and the headings are drawn into it. The last term is the space above the
// picture.
double SceneHeaderHeight(bool small) {
    return QFontMetricsF(SheetFont(small ? SmallNamePixels : NamePixels, true)).lineSpacing() +
           QFontMetricsF(SheetFont(small ? SmallLinePixels : LinePixels)).lineSpacing() + 1.5 * UnitsPerMillimetre;
}

double PageHeaderHeight() { return QFontMetricsF(SheetFont(LinePixels)).lineSpacing() + 3 * UnitsPerMillimetre; }

// The same margin on all four sides: paper of 297 x 210 mm leaves 273 x 186 mm.
QRectF ContentRect(const QSizeF& pageSize) {
    return QRectF(QPointF(Margin, Margin), pageSize - QSizeF(2 * Margin, 2 * Margin));
}

// The largest picture of the frame's proportions in `room`, at its top, centred across.
QRectF FitPicture(const QRectF& room) {
    const double aspect = double(PictureFrame.height) / PictureFrame.width;
    double width = room.width();
    // The height limits in a flat room: with an aspect of 0.5, a room of 400 x 100 would need 200
    // in height, so the width becomes 200 and 100 stays free on each side.
    if (width * aspect > room.height()) width = room.height() / aspect;
    return QRectF(room.left() + (room.width() - width) / 2, room.top(), width, width * aspect);
}

}  // namespace

// No margins here, since ContentRect takes them off itself; the painter's origin is then the
// corner of the paper in a PDF too.
QPageLayout SheetPageLayout(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Landscape, QMarginsF(), QPageLayout::Millimeter);
}

// One inner list for each page, in page order, with scenes counted from 1. The single scene of the
// options matters only for SheetScenes::One.
std::vector<std::vector<int>> SheetPages(const SheetOptions& options) {
    switch (options.scenes) {
    case SheetScenes::One: return {{options.scene}};
    case SheetScenes::AllOnOnePage: return {{1, 2, 3, 4}};
    case SheetScenes::AllPageEach: return {{1}, {2}, {3}, {4}};
    }
    return {};
}

// Tries three things in turn: wrapping between words at ever smaller sizes, breaking inside words
// at the smallest size, and at last cutting the text. Only the last sets shortened.
FittedCaption FitCaption(const QString& text, const QFont& font, const QSizeF& place) {
    FittedCaption fitted;
    // pixelSize is -1 for a font set in points; the measured height stands in for it then.
    const int full = font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
    // From 28 pixels the fitting goes down to 16 (16.8 cut off) in steps of 1; from 60 it goes
    // down to 36 in steps of 3.
    const int smallest = std::max(1, static_cast<int>(full * SmallestCaption));
    fitted.font = font;
    // As the window does: word breaks first, then ever smaller.
    for (int pixels = full; pixels >= smallest; pixels -= std::max(1, full / 20)) {
        fitted.font.setPixelSize(pixels);
        bool overflow = false;
        fitted.lines = WrapLines(text, fitted.font, place.width(), QTextOption::WordWrap, overflow);
        if (!overflow && Fits(fitted.lines, fitted.font, place)) return fitted;
    }
    // The steps can miss the smallest size: from 47 they run by 2 down to 29, and 28 is first
    // tried here.
    fitted.font.setPixelSize(smallest);
    bool overflow = false;
    fitted.lines = WrapLines(text, fitted.font, place.width(), QTextOption::WrapAtWordBoundaryOrAnywhere, overflow);
    if (!overflow && Fits(fitted.lines, fitted.font, place)) return fitted;

    // Too long even so: as many lines as there is room for, the last one
    // ending in an ellipsis that says so.
    const QFontMetricsF metrics(fitted.font);
    // At least one line is kept, however low the place is.
    const int room = std::max(1, static_cast<int>(place.height() / metrics.lineSpacing()));
    QStringList kept = fitted.lines.mid(0, room);
    // Starts with the last line that has room and joins all that follows, so the cut falls where
    // the width ends. With room for two of four lines, the second to fourth are joined.
    const QString rest = fitted.lines.mid(room - 1).join(QLatin1Char(' '));
    QString last = metrics.elidedText(rest, Qt::ElideRight, place.width());
    // elidedText leaves a text alone that fits, as lines kept short by forced breaks may do once
    // joined. Adding the ellipsis by hand still shows that something was cut.
    if (!last.endsWith(QChar(0x2026))) last = metrics.elidedText(rest + QChar(0x2026), Qt::ElideRight, place.width());
    kept.last() = last;
    fitted.lines = kept;
    fitted.shortened = true;
    return fitted;
}

// Gives the rectangles of the pictures alone; the room for the headings is already left above
// them. A count of 0 is treated like 1, so there is a rectangle to draw into.
std::vector<QRectF> PictureRects(const QSizeF& pageSize, int sceneCount) {
    const QRectF content = ContentRect(pageSize);
    if (sceneCount <= 1) {
        const QRectF room = content.adjusted(0, SceneHeaderHeight(false), 0, 0);
        return {FitPicture(room)};
    }
    // Two rows of two, the rows as close as the gap: what is left of the
    // page stays below them, for notes.
    const QRectF grid = content.adjusted(0, PageHeaderHeight(), 0, 0);
    const double aspect = double(PictureFrame.height) / PictureFrame.width;
    const double header = SceneHeaderHeight(true);
    double width = (grid.width() - Gap) / 2;
    // When two rows are too tall, the width follows from the height. With a grid of 410 x 230, gap
    // 10, header 20 and aspect 0.5, the width 200 would need 2 * (20 + 100) + 10 = 250, so it
    // becomes (110 - 20) / 0.5 = 180, which needs exactly 230.
    if (2 * (header + width * aspect) + Gap > grid.height()) width = ((grid.height() - Gap) / 2 - header) / aspect;
    const double left = grid.left() + (grid.width() - (2 * width + Gap)) / 2;
    std::vector<QRectF> rects;
    for (int i = 0; i < sceneCount; ++i) {
        // Filled row by row: index 2 is row 1, column 0, the first picture of the second row.
        const double top = grid.top() + (i / 2) * (header + width * aspect + Gap) + header;
        rects.emplace_back(left + (i % 2) * (width + Gap), top, width, width * aspect);
    }
    return rects;
}

// Moves a place from window coordinates onto the picture: with the frame's left at 10 and a scale
// of 2, a left of 30 lands 40 units from the picture's edge.
QRectF CaptionPlace(const QRectF& picture, int left, int top, int width, int height) {
    const double scale = picture.width() / PictureFrame.width;
    const double scaleY = picture.height() / PictureFrame.height;
    return QRectF(picture.left() + (left - PictureFrame.left) * scale,
                  picture.top() + (top - PictureFrame.top) * scaleY, width * scale, height * scaleY);
}

// The page size must be in the painter's units. Cut captions are appended to the list and nothing
// is cleared, so one list can gather several pages.
void PaintSheetPage(QPainter& painter, const QSizeF& pageSize, const SheetSource& source, const SheetOptions& options,
                    std::span<const int> scenes, std::vector<ShortenedCaption>* shortened) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRectF content = ContentRect(pageSize);
    const int count = static_cast<int>(scenes.size());
    const std::vector<QRectF> pictures = PictureRects(pageSize, count);
    const QString fileLine = source.fileName;
    const QString dateLine = DateText(source.date);

    if (count <= 1) {
        // An empty list draws scene 1, in the one rectangle PictureRects gives for it.
        const int scene = scenes.empty() ? 1 : scenes.front();
        const QFont line = SheetFont(LinePixels);
        // The file and the date on the right, the scene on the left.
        const double half = content.width() / 2;
        double top = content.top();
        TextLine(painter, line, content.left() + half, top, half, fileLine, Qt::AlignRight);
        // Only the name moves top on; the file name beside it is in the right half and does not
        // count.
        top += TextLine(painter, SheetFont(NamePixels, true), content.left(), top, half, SceneName(source, scene));
        // Placed from the content's top, not from top, which has already moved down by the taller
        // line of the name.
        TextLine(painter, line, content.left() + half, content.top() + QFontMetricsF(line).lineSpacing(), half,
                 dateLine, Qt::AlignRight);
        TextLine(painter, line, content.left(), top, half,
                 //: The heading under a scene's name: its number and the display mode
                 QCoreApplication::translate("nubi::Sheet", "Scene %1 · %2").arg(scene).arg(ModeName(options.mode)));
        PaintScene(painter, pictures.front(), source, scene, options.mode, shortened);
        return;
    }

    const QFont line = SheetFont(LinePixels);
    const double third = content.width() / 3;
    TextLine(painter, line, content.left(), content.top(), third, fileLine);
    // Each text is held to its own third, so a long file name is elided before it reaches the
    // mode.
    TextLine(painter, line, content.left() + third, content.top(), third, ModeName(options.mode), Qt::AlignCenter);
    TextLine(painter, line, content.left() + 2 * third, content.top(), third, dateLine, Qt::AlignRight);
    for (int i = 0; i < count; ++i) {
        const QRectF& picture = pictures[static_cast<std::size_t>(i)];
        const int scene = scenes[static_cast<std::size_t>(i)];
        // Goes back up by the height PictureRects left for this heading; both must ask for the
        // small one.
        const double top = picture.top() - SceneHeaderHeight(true);
        const double nameHeight = TextLine(painter, SheetFont(SmallNamePixels, true), picture.left(), top,
                                           picture.width(), SceneName(source, scene));
        TextLine(painter, SheetFont(SmallLinePixels), picture.left(), top + nameHeight, picture.width(),
                 QCoreApplication::translate("nubi::Sheet", "Scene %1").arg(scene));
        PaintScene(painter, picture, source, scene, options.mode, shortened);
    }
}

// Goes by the last suffix in any case, so "a.b.PDF" is a PDF. No suffix or another one gives
// nullopt, which ExportSheet turns into an error.
std::optional<SheetFormat> SheetFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png")) return SheetFormat::Png;
    if (suffix == QLatin1String("svg")) return SheetFormat::Svg;
    if (suffix == QLatin1String("pdf")) return SheetFormat::Pdf;
    return std::nullopt;
}

namespace {

// Never returns, so callers may go on as if the failed condition held, as ExportSheet does when it
// reads the format.
[[noreturn]] void Fail(const QString& reason, const QString& fileName) {
    throw SheetError(FileMessageWords(reason, fileName).toStdString());
}

// Whole or not at all: an unwritable place leaves nothing behind.
void WriteWhole(const QString& fileName, const QByteArray& content) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) Fail(file.errorString(), fileName);
    // The new content replaces a file of that name only at commit. A short write skips the commit,
    // and QSaveFile then drops what it has written.
    if (file.write(content) != content.size() || !file.commit()) Fail(file.errorString(), fileName);
}

// "sheet.png" -> "sheet-2.png" for the page of scene 2.
QString PageFileName(const QString& fileName, int scene) {
    // completeBaseName cuts off the last suffix only: "a.b.png" becomes "a.b-2.png".
    const QFileInfo info(fileName);
    const QString name =
        info.completeBaseName() + QLatin1Char('-') + QString::number(scene) + QLatin1Char('.') + info.suffix();
    // A bare name stays bare in the result, while a name given with a folder, "./" included, keeps
    // it.
    return info.path() == QLatin1String(".") && !fileName.startsWith(QLatin1String("./")) ? name
                                                                                          : info.dir().filePath(name);
}

QString Title(const SheetSource& source, const std::vector<std::vector<int>>& pages) {
    QStringList names;
    for (const std::vector<int>& page : pages)
        for (int scene : page) names << SceneName(source, scene);
    return names.join(QStringLiteral(", "));
}

}  // namespace

// Throws SheetError for an unknown suffix or a failed write. The result names the files written
// and lists the captions that were cut.
SheetExport ExportSheet(const QString& fileName, const SheetSource& source, const SheetOptions& options) {
    const std::optional<SheetFormat> format = SheetFormatOf(fileName);
    if (!format) Fail(QCoreApplication::translate("nubi::Sheet", "A sheet is written as .pdf, .png or .svg"), fileName);

    const QPageLayout layout = SheetPageLayout(options.paper);
    // From millimetres: Qt's page sizes in points are rounded (A4 is 595 points
    // high), and 210 mm at 300 dpi are 2480 pixels, not 2479.
    const QSizeF millimetres = layout.fullRect(QPageLayout::Millimeter).size();
    // The long side of 297 mm becomes 3508 pixels at 300 dpi.
    const QSize pixels(static_cast<int>(std::lround(millimetres.width() * UnitsPerMillimetre)),
                       static_cast<int>(std::lround(millimetres.height() * UnitsPerMillimetre)));
    const std::vector<std::vector<int>> pages = SheetPages(options);
    SheetExport result;

    if (*format == SheetFormat::Pdf) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner scope destroys the painter and then the writer before the buffer is read,
            // because the PDF is complete only once painting has ended.
            QPdfWriter writer(&buffer);
            writer.setResolution(SheetDotsPerInch);
            writer.setPageLayout(layout);
            writer.setTitle(Title(source, pages));
            writer.setCreator(QStringLiteral("Pavox Nubi"));
            QPainter painter(&writer);
            for (std::size_t i = 0; i < pages.size(); ++i) {
                // The writer starts with its first page open, so a new one is needed only from the
                // second on.
                if (i > 0) writer.newPage();
                PaintSheetPage(painter, pixels, source, options, pages[i], &result.shortened);
            }
        }
        WriteWhole(fileName, buffer.data());
        result.files << fileName;
        return result;
    }

    // Each page whole in memory first, so that a failure on the last page
    // leaves none of the others written.
    std::vector<std::pair<QString, QByteArray>> files;
    for (const std::vector<int>& page : pages) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (*format == SheetFormat::Png) {
            QImage image(pixels, QImage::Format_RGB32);
            // A new QImage holds undefined pixels, and the page painting does not fill the
            // background.
            image.fill(Qt::white);
            // 300 dpi are 11811 dots per metre; stored in the PNG, they let it print at the size
            // of the paper.
            const int perMetre = static_cast<int>(std::lround(SheetDotsPerInch / 0.0254));
            image.setDotsPerMeterX(perMetre);
            image.setDotsPerMeterY(perMetre);
            {
                // The painter has to be gone before the image is saved.
                QPainter painter(&image);
                PaintSheetPage(painter, pixels, source, options, page, &result.shortened);
            }
            image.save(&buffer, "PNG");
        } else {
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            generator.setSize(pixels);
            // The view box equals the size in pixels, so one drawing unit is one dot, as in the
            // other formats.
            generator.setViewBox(QRect(QPoint(0, 0), pixels));
            generator.setResolution(SheetDotsPerInch);
            generator.setTitle(Title(source, {page}));
            generator.setDescription(QStringLiteral("Pavox Nubi sheet"));
            // Declared after the generator and so destroyed before it, which finishes the SVG
            // before the buffer is read below.
            QPainter painter(&generator);
            painter.fillRect(QRectF(QPointF(0, 0), QSizeF(pixels)), Qt::white);
            PaintSheetPage(painter, pixels, source, options, page, &result.shortened);
        }
        // Page files are named by scene number, not by position. A single page keeps the name the
        // user gave.
        files.emplace_back(pages.size() > 1 ? PageFileName(fileName, page.front()) : fileName, buffer.data());
    }
    for (const auto& [name, content] : files) {
        WriteWhole(name, content);
        result.files << name;
    }
    return result;
}

// One line for each cut caption, and an empty text when there is none. The three values go into a
// single arg call, so that a percent sign with a digit in a caption is not taken for a place
// marker.
QString DescribeShortened(const std::vector<ShortenedCaption>& shortened) {
    QStringList lines;
    for (const ShortenedCaption& caption : shortened)
        //: A caption cut short on the sheet: the control, the scene's number, the caption
        lines << QCoreApplication::translate("nubi::Sheet", "%1 in scene %2: %3")
                     .arg(EntryWord(caption.entry), QString::number(caption.scene), caption.text);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace nubi
