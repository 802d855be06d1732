#include "app/SceneWords.h"

#include "scene/ControlMap.h"

#include <QCoreApplication>

namespace nubi {
namespace {

// The behaviours as the captions cut them to their room (6 and 4 letters):
// translated on their own, since a cut translation would not read.
[[maybe_unused]] constexpr const char* CutBehaviors[]{
    //: "Momentary" on a pad's caption, 65 pixels wide, two lines
    QT_TRANSLATE_NOOP("nubi::Scene", "Moment"),
    //: "Momentary" on a key's caption, 39 pixels wide
    QT_TRANSLATE_NOOP("nubi::Scene", "Mome"),
    //: "Toggle" on a key's caption, 39 pixels wide
    QT_TRANSLATE_NOOP("nubi::Scene", "Togg"),
};

}  // namespace

QString SceneWord(std::string_view text) {
    const std::string source(text);
    const QString translated = QCoreApplication::translate("nubi::Scene", source.c_str());
    if (translated == QString::fromUtf8(source.c_str())) return QString::fromLatin1(source.data(), source.size());
    return translated;
}

std::string SceneWordUtf8(const char* text) { return QCoreApplication::translate("nubi::Scene", text).toStdString(); }

QString EntryWord(int entry) {
    const ControlRange* range = RangeOfEntry(entry);
    if (!range) return {};
    if (range->kind == KindCommon) return SceneWord(EntryText(entry));
    return SceneWord(range->entryPrefix) + QString::number(entry - range->first + 1);
}

QString CaptionWords(std::string_view caption) {
    QString text;
    for (std::size_t start = 0;;) {
        const std::size_t end = caption.find('\r', start);
        text += SceneWord(caption.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return text;
        text += QLatin1Char('\r');
        start = end + 1;
    }
}

}  // namespace nubi
