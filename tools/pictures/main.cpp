// Draws the two device pictures the editor shows and, in check mode, the
// main window's picture area with every caption laid over it.
//
//   nubi-make-pictures ASSETS-FOLDER
//       writes device.jpg, about.jpg and pictures.qrc into the folder, and
//       the application icon into its icons folder: PNGs and an SVG in the
//       desktop's hicolor layout, a Windows .ico, a macOS .icns and icons.qrc
//   nubi-make-pictures --check OUT.png [number|values|words] [DEVICE.jpg]
//       renders the 792x546 window area with the captions outlined and
//       filled with sample texts, prints how well each caption's text
//       stands out from the picture, and fails when one does not

#include "tools/pictures/CaptionCheck.h"
#include "tools/pictures/DevicePainter.h"
#include "tools/pictures/Icons.h"

#include "scene/FileError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

using namespace nubi::pictures;

namespace {

constexpr int JpegQuality = 90;
const QSize AboutSize(734, 334);

bool WriteJpeg(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(JpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image) || !file.commit()) {
        std::fprintf(
            stderr, "%s: %s\n", qPrintable(path),
            qPrintable(writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString()));
        return false;
    }
    std::printf("%s: %dx%d, %lld bytes\n", qPrintable(path), image.width(), image.height(),
                static_cast<long long>(QFile(path).size()));
    return true;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool WriteResourceFile(const QString& path) {
    return WriteFile(path,
                     "<!DOCTYPE RCC>\n"
                     "<RCC version=\"1.0\">\n"
                     "  <qresource prefix=\"/pictures\">\n"
                     "    <file alias=\"device.jpg\">device.jpg</file>\n"
                     "    <file alias=\"about.jpg\">about.jpg</file>\n"
                     "  </qresource>\n"
                     "</RCC>\n");
}

// The window icon is compiled in from icons.qrc as :/icons/SIZE.png.
bool WriteIcons(const QDir& assets) {
    const QString folder = assets.filePath("icons");
    const QString themeFolder = folder + "/hicolor";
    std::vector<QImage> images;
    QByteArray resources = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/icons\">\n";
    for (const int size : IconSizes) {
        const QString sizeName = QStringLiteral("%1x%1").arg(size);
        const QString relative = "hicolor/" + sizeName + "/apps/pavox-nubi.png";
        images.push_back(RenderIcon(size));
        if (!QDir().mkpath(QFileInfo(folder + "/" + relative).absolutePath())) return false;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!images.back().save(&buffer, "png") || !WriteFile(folder + "/" + relative, png)) return false;
        resources += QStringLiteral("    <file alias=\"%1.png\">%2</file>\n").arg(size).arg(relative).toUtf8();
    }
    resources += "  </qresource>\n</RCC>\n";
    if (!QDir().mkpath(themeFolder + "/scalable/apps")) return false;
    const bool ok = WriteFile(themeFolder + "/scalable/apps/pavox-nubi.svg", IconSvg()) &&
                    WriteFile(folder + "/pavox-nubi.ico", IcoFile(images)) &&
                    WriteFile(folder + "/pavox-nubi.icns", IcnsFile(images)) &&
                    WriteFile(folder + "/icons.qrc", resources);
    if (ok) std::printf("%s: %zu PNG sizes, SVG, ICO, ICNS\n", qPrintable(folder), images.size());
    return ok;
}

int WriteAssets(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) {
        std::fprintf(stderr, "%s: no such folder\n", qPrintable(folder));
        return 1;
    }
    const bool ok = WriteJpeg(RenderDevicePicture(), dir.filePath("device.jpg")) &&
                    WriteJpeg(RenderAboutPicture(AboutSize), dir.filePath("about.jpg")) &&
                    WriteResourceFile(dir.filePath("pictures.qrc")) && WriteIcons(dir);
    return ok ? 0 : 1;
}

// What the window shows is the decoded JPEG, not the drawing, so the check
// looks through the same compression.
QImage ThroughJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    writer.write(image);
    return QImage::fromData(bytes, "jpeg");
}

int Check(const QStringList& args) {
    const QString out = args.value(0);
    const QString setName = args.value(1, "number");
    const SampleSet* shown = FindSampleSet(setName);
    if (out.isEmpty() || shown == nullptr) {
        std::fprintf(stderr, "usage: nubi-make-pictures --check OUT.png [number|values|words] [DEVICE.jpg]\n");
        return 2;
    }

    QImage picture;
    if (args.size() > 2) {
        QImageReader reader(args[2]);
        picture = reader.read();
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(args[2]), qPrintable(reader.errorString()));
            return 1;
        }
    } else {
        picture = ThroughJpeg(RenderDevicePicture());
    }

    // The note names the editor ships, for the Note pads' captions.
    nubi::NoteNames noteNames;
    try {
        noteNames = nubi::LineList::FromFile(NUBI_ASSETS_DIR "/NotePara.ini");
    } catch (const nubi::FileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    const QImage window = WindowArea(picture);
    bool allLegible = true;
    for (const SampleSet& set : SampleSets) {
        const std::vector<Legibility> results = MeasureLegibility(window, set, noteNames);
        std::printf("sample set \"%s\": caption, ink pixels, worst contrast, share below %.1f:1\n", set.name,
                    MinimumContrast);
        for (const Legibility& result : results) {
            const bool legible = result.poorShare <= MaximumPoorShare;
            allLegible = allLegible && legible;
            std::printf("  %-12s %5d  %5.2f  %5.1f%%%s\n", qPrintable(CaptionName(result.caption)), result.inkPixels,
                        result.worstContrast, 100 * result.poorShare, legible ? "" : "  <-- hard to read");
        }
    }

    const QImage sheet = CheckSheet(window, *shown, noteNames);
    if (!sheet.save(out, "png")) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(out));
        return 1;
    }
    std::printf("%s written; %s\n", qPrintable(out),
                allLegible ? "every caption legible" : "SOME CAPTIONS HARD TO READ");
    return allLegible ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QStringList args = application.arguments().mid(1);
    if (args.value(0) == "--check") return Check(args.mid(1));
    if (args.size() == 1 && !args[0].startsWith('-')) return WriteAssets(args[0]);
    std::fprintf(stderr,
                 "usage: nubi-make-pictures ASSETS-FOLDER\n"
                 "       nubi-make-pictures --check OUT.png [number|values|words] [DEVICE.jpg]\n");
    return 2;
}
