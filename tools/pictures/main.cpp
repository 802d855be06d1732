// Draws the two device pictures the editor shows and, in check mode, the
// main window's picture area with every caption laid over it.
//
//   nubi-make-pictures ASSETS-FOLDER
//       writes device.jpg, about.jpg and pictures.qrc into the folder
//   nubi-make-pictures --check OUT.png [number|values|words] [DEVICE.jpg]
//       renders the 792x546 window area with the captions outlined and
//       filled with sample texts, prints how well each caption's text
//       stands out from the picture, and fails when one does not

#include "tools/pictures/CaptionCheck.h"
#include "tools/pictures/DevicePainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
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

bool WriteResourceFile(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    file.write(
        "<!DOCTYPE RCC>\n"
        "<RCC version=\"1.0\">\n"
        "  <qresource prefix=\"/pictures\">\n"
        "    <file alias=\"device.jpg\">device.jpg</file>\n"
        "    <file alias=\"about.jpg\">about.jpg</file>\n"
        "  </qresource>\n"
        "</RCC>\n");
    if (!file.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

int WriteAssets(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) {
        std::fprintf(stderr, "%s: no such folder\n", qPrintable(folder));
        return 1;
    }
    const bool ok = WriteJpeg(RenderDevicePicture(), dir.filePath("device.jpg")) &&
                    WriteJpeg(RenderAboutPicture(AboutSize), dir.filePath("about.jpg")) &&
                    WriteResourceFile(dir.filePath("pictures.qrc"));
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

    const QImage window = WindowArea(picture);
    bool allLegible = true;
    for (const SampleSet& set : SampleSets) {
        const std::vector<Legibility> results = MeasureLegibility(window, set);
        std::printf("sample set \"%s\": caption, ink pixels, worst contrast, share below %.1f:1\n", set.name,
                    MinimumContrast);
        for (const Legibility& result : results) {
            const bool legible = result.poorShare <= MaximumPoorShare;
            allLegible = allLegible && legible;
            std::printf("  %-12s %5d  %5.2f  %5.1f%%%s\n", qPrintable(CaptionName(result.caption)), result.inkPixels,
                        result.worstContrast, 100 * result.poorShare, legible ? "" : "  <-- hard to read");
        }
    }

    const QImage sheet = CheckSheet(window, *shown);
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
