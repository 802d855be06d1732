// The committed device pictures, read the way the editor reads them: from
// its resources, through Qt's JPEG reader.

#include "app/CaptionLayout.h"

#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QTest>

namespace {

using namespace nubi;

constexpr double ScaleX = double(PictureWidth) / PictureFrame.width;
constexpr double ScaleY = double(PictureHeight) / PictureFrame.height;

QImage ReadJpeg(const QString& path) {
    QImageReader reader(path);
    if (reader.format() != "jpeg")
        qWarning("%s: format \"%s\", %s", qPrintable(path), reader.format().constData(),
                 qPrintable(reader.errorString()));
    return reader.format() == "jpeg" ? reader.read() : QImage();
}

const char* KindName(CaptionKind kind) {
    switch (kind) {
    case CaptionKind::Group: return "Group";
    case CaptionKind::Knob: return "Knob";
    case CaptionKind::Slider: return "Slider";
    case CaptionKind::Pad: return "Pad";
    case CaptionKind::WhiteKey:
    case CaptionKind::BlackKey: return "Key";
    }
    return "?";
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void devicePictureIsAJpegOfTheFrameSize() {
        const QImage picture = ReadJpeg(":/pictures/device.jpg");
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(PictureWidth, PictureHeight));
    }

    void aboutPictureIsAJpegNotSmallerThanItsFrame() {
        const QImage picture = ReadJpeg(":/pictures/about.jpg");
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= 367);
        QVERIFY(picture.height() >= 167);
    }

    // Under the middle of every caption, where its text goes, the picture
    // is dark for the lime captions and light for the black ones; this is
    // what puts each caption on its control.
    void captionStandsOnItsControl_data() {
        QTest::addColumn<QRect>("caption");
        QTest::addColumn<bool>("lime");
        QTest::addColumn<int>("textHalfHeight");

        // The window's own caption table, so a caption moved in the window
        // without a new picture fails here.
        for (const CaptionRect& caption : CaptionRects) {
            // Group captions hold one line; the others mostly two.
            const int halfHeight = caption.kind == CaptionKind::Group ? 5 : 11;
            QTest::addRow("%s-%d", KindName(caption.kind), caption.number)
                << QRect(caption.left, caption.top, caption.width, caption.height) << IsLime(caption.kind)
                << halfHeight;
        }
    }

    void captionStandsOnItsControl() {
        QFETCH(QRect, caption);
        QFETCH(bool, lime);
        QFETCH(int, textHalfHeight);

        static const QImage picture = ReadJpeg(":/pictures/device.jpg");
        QVERIFY(!picture.isNull());

        // The middle 22 pixels of width, in window pixels, taken back into
        // the picture's own pixels.
        const QPointF centre = QRectF(caption).center();
        const int left = int((centre.x() - 11 - PictureFrame.left) * ScaleX);
        const int right = int((centre.x() + 11 - PictureFrame.left) * ScaleX);
        const int top = int((centre.y() - textHalfHeight - PictureFrame.top) * ScaleY);
        const int bottom = int((centre.y() + textHalfHeight - PictureFrame.top) * ScaleY);
        QVERIFY(picture.rect().contains(QRect(QPoint(left, top), QPoint(right, bottom))));

        int wrong = 0, total = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const int grey = qGray(picture.pixel(x, y));
                wrong += lime ? grey > 100 : grey < 170;
                ++total;
            }
        }
        QVERIFY2(
            wrong * 50 <= total,
            qPrintable(QStringLiteral("%1 of %2 pixels too %3").arg(wrong).arg(total).arg(lime ? "light" : "dark")));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
