// The committed device pictures, read the way the editor reads them: from
// its resources, through Qt's JPEG reader.

#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QTest>

#include <array>

namespace {

constexpr int FrameLeft = 38;
constexpr int FrameTop = 26;
constexpr double ScaleX = 2014.0 / 713;
constexpr double ScaleY = 1186.0 / 306;

QImage ReadJpeg(const QString& path) {
    QImageReader reader(path);
    if (reader.format() != "jpeg")
        qWarning("%s: format \"%s\", %s", qPrintable(path), reader.format().constData(),
                 qPrintable(reader.errorString()));
    return reader.format() == "jpeg" ? reader.read() : QImage();
}

// One caption row of the window layout: its lefts, its top and its size.
struct CaptionRow {
    const char* kind;
    std::initializer_list<int> lefts;
    std::initializer_list<int> widths;  // one for all, or one per left
    int top;
    int height;
    bool lime;
    int firstNumber;
    std::initializer_list<int> numbers;  // when the row does not count up
};

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void devicePictureIsAJpegOfTheFrameSize() {
        const QImage picture = ReadJpeg(":/pictures/device.jpg");
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(2014, 1186));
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

        const std::array<CaptionRow, 7> rows{{
            {"Knob", {168, 226, 285, 343}, {46}, 40, 36, true, 1, {}},
            {"Slider", {168, 226, 285, 343}, {46}, 96, 36, true, 1, {}},
            {"Group", {168, 226, 285, 343}, {46}, 139, 36, true, 1, {}},
            {"Pad", {404, 488, 573, 658}, {65, 66, 66, 65}, 43, 46, false, 1, {}},
            {"Pad", {404, 488, 573, 658}, {65, 66, 66, 65}, 104, 46, false, 5, {}},
            {"Key",
             {71, 114, 158, 201, 244, 288, 331, 375, 418, 462, 505, 549, 592, 635, 679},
             {39},
             279,
             49,
             false,
             0,
             {1, 3, 5, 6, 8, 10, 12, 13, 15, 17, 18, 20, 22, 24, 25}},
            {"Key",
             {88, 139, 217, 265, 314, 393, 443, 521, 570, 619},
             {42},
             202,
             48,
             true,
             0,
             {2, 4, 7, 9, 11, 14, 16, 19, 21, 23}},
        }};
        for (const CaptionRow& row : rows) {
            for (std::size_t i = 0; i < row.lefts.size(); ++i) {
                const int left = row.lefts.begin()[i];
                const int width = row.widths.size() == 1 ? *row.widths.begin() : row.widths.begin()[i];
                const int number = row.numbers.size() > 0 ? row.numbers.begin()[i] : row.firstNumber + int(i);
                // Group captions hold one line; the others mostly two.
                const int halfHeight = QByteArray(row.kind) == "Group" ? 5 : 11;
                QTest::addRow("%s-%d", row.kind, number)
                    << QRect(left, row.top, width, row.height) << row.lime << halfHeight;
            }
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
        const int left = int((centre.x() - 11 - FrameLeft) * ScaleX);
        const int right = int((centre.x() + 11 - FrameLeft) * ScaleX);
        const int top = int((centre.y() - textHalfHeight - FrameTop) * ScaleY);
        const int bottom = int((centre.y() + textHalfHeight - FrameTop) * ScaleY);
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
