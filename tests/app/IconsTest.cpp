// The committed application icon: the PNGs the window icon is made of, the
// SVG the desktop scales, and the Windows and macOS icon files.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <map>

namespace {

// Checks the application's icon artwork in each form it takes: PNGs compiled in under ":/icons",
// and the SVG, PNG, ICO and ICNS files read from the assets folder. Sizes drives both the PNG rows
// and the expected contents of the ICO file. The SVG and ICO tests compare pictures through
// MeanDifference, while the ICNS test walks the file's bytes itself.
const QString Icons = QStringLiteral(NUBI_ASSETS_DIR "/icons");
// A size added here needs both a compiled-in PNG and an image in the ICO file, or the tests fail.
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// A file that cannot be opened gives an empty array, which the caller's size check turns into a
// failure.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Mean difference per channel (0..255) of two images of one size.
double MeanDifference(const QImage& a, const QImage& b) {
    // One common format lets a premultiplied image be compared with a plain one. Only left's size
    // drives the loops, so both images must have the same size, and not be empty.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            // A pixel that differs by 8 in red alone adds 8 here, which counts as 2 once the sum
            // is divided by the four channels.
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * left.width() * left.height());
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    // The tile fills the middle and leaves the corners clear, at every size
    // the window icon is built from.
    void compiledInPngs_data() {
        QTest::addColumn<int>("size");
        for (const int size : Sizes) QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void compiledInPngs() {
        QFETCH(int, size);
        const QImage icon(QStringLiteral(":/icons/%1.png").arg(size));
        // A missing resource loads as a null image of size 0x0 and fails here, before any pixel is
        // read.
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 5)), 255);  // the tile, above the device
    }

    void svgDrawsWhatThePngsShow() {
        QSvgRenderer svg(Icons + "/hicolor/scalable/apps/pavox-nubi.svg");
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, 256, 256));
        QImage drawn(256, 256, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, and the SVG leaves its corners undrawn.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        // The painter must be finished before the image it draws on is read.
        painter.end();
        const QImage png(Icons + "/hicolor/256x256/apps/pavox-nubi.png");
        QCOMPARE(png.size(), drawn.size());
        const double difference = MeanDifference(drawn, png);
        QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
        // Another picture is far off: the measure can tell them apart.
        QVERIFY(MeanDifference(drawn, png.mirrored(false, true)) > 4 * difference);
    }

    void icoHoldsEverySize() {
        QImageReader reader(Icons + "/pavox-nubi.ico", "ico");
        QCOMPARE(reader.imageCount(), int(std::size(Sizes)));
        std::map<int, QImage> images;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            // Two images of one size would share a key. As the count already equals that of Sizes,
            // the lookup below would then miss another size.
            images[image.width()] = image;
        }
        for (const int size : Sizes) QVERIFY2(images.count(size), qPrintable(QString::number(size)));
        QCOMPARE(MeanDifference(images[48], QImage(":/icons/48.png")), 0.0);
    }

    // "icns", the file length, then entries of type, length and PNG data.
    void icnsEntriesAreWholePngsOfTheirSize() {
        const QByteArray file = ReadAll(Icons + "/pavox-nubi.icns");
        QVERIFY(file.size() > 8);
        QCOMPARE(file.left(4), QByteArray("icns"));
        QCOMPARE(qFromBigEndian<quint32>(file.constData() + 4), quint32(file.size()));
        const std::map<QByteArray, int> sizeOfType{
            {"icp4", 16}, {"icp5", 32}, {"icp6", 64}, {"ic07", 128}, {"ic08", 256}};
        std::map<QByteArray, int> seen;
        qsizetype at = 8;
        while (at < file.size()) {
            QVERIFY(at + 8 <= file.size());
            const QByteArray type = file.mid(at, 4);
            const quint32 length = qFromBigEndian<quint32>(file.constData() + at + 4);
            // The length includes the entry's own 8 bytes of type and length. An entry of 108
            // bytes at 8 has its 100 bytes of PNG at 16, and the next entry starts at 116. A
            // length above 8 also keeps the loop moving forward.
            QVERIFY(length > 8 && at + length <= quint32(file.size()));
            QVERIFY2(sizeOfType.count(type), type.constData());
            const QImage image = QImage::fromData(file.mid(at + 8, length - 8), "png");
            QCOMPARE(image.size(), QSize(sizeOfType.at(type), sizeOfType.at(type)));
            ++seen[type];
            at += length;
        }
        QCOMPARE(at, file.size());
        // Unknown types have failed above, so equal counts mean that each listed type was seen.
        QCOMPARE(seen.size(), sizeOfType.size());
    }
};

QTEST_MAIN(IconsTest)
#include "IconsTest.moc"
