#pragma once

// A crafted bank for sheets, and readers for what a sheet file holds: the
// texts of an SVG, the pages of a PDF.

#include "scene/SceneRecord.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QXmlStreamReader>

#include <string>

namespace nubi::testing {

inline const char* const SheetSceneNames[] = {"STAGE-A", "BALLAD", "ENCORE", "SPARE"};

// Scene n: knobs on CC 10n+1..10n+4, Pad-1 a Note pad on note 61 lit red,
// Pad-2 a CC pad on 36 lit green, Pad-3 unassigned, keys on CC 48..72.
inline SceneBank SheetBank() {
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& record = bank[scene];
        SetName(record, SheetSceneNames[scene - 1]);
        for (int k = 0; k < 4; ++k) {
            record.KonbEnable[k] = 1;
            record.KonbCCNumber[k] = 10 * scene + k + 1;
            record.KonbLLValue[k] = k;
            record.KonbURValue[k] = 120 + k;
            record.SliderEnable[k] = k != 3;
            record.SliderCCNumber[k] = 7 + k;
        }
        record.MIDICh = {0, 16, 2, 16};
        record.PadAssignType = {2, 1, 0, 1, 1, 1, 1, 1};
        record.PadCCNumber = {61, 36, 0, 37, 38, 39, 40, 41};
        record.PadBehavior = {1, 0, 0, 0, 0, 0, 0, 0};
        record.PadONValue.fill(100);
        record.PadCR = {127, 0, 0, 0, 0, 0, 0, 0};
        record.PadCG = {0, 127, 0, 0, 0, 0, 0, 0};
        for (int n = 0; n < 25; ++n) {
            record.KeyAssignType[n] = 1;
            record.KeyCCNumber[n] = 48 + n;
            record.KeyONValue[n] = 127;
        }
    }
    return bank;
}

inline QByteArray FileContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Every <text> element's words, in document order.
inline QStringList SvgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("text"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    if (reader.hasError()) texts << QStringLiteral("<XML error: %1>").arg(reader.errorString());
    return texts;
}

// The media box of each page object of a PDF, in points. Qt writes the page
// dictionaries uncompressed.
inline QList<QSizeF> PdfPages(const QByteArray& pdf) {
    QList<QSizeF> pages;
    static const QRegularExpression page(
        QStringLiteral(R"(/Type\s*/Page\b(?!s)[^>]*?/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        pages << QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    return pages;
}

}  // namespace nubi::testing
