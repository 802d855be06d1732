#include "app/SceneWords.h"

#include "scene/ControlMap.h"
#include "scene/FileError.h"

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

std::string DeviceWordUtf8(const char* text) { return QCoreApplication::translate("nubi::Device", text).toStdString(); }

QString DeviceWord(const char* text) { return QCoreApplication::translate("nubi::Device", text); }

QString FileErrorReason(const FileError& error) {
    // Only a reason made from the code has a translation; another one is shown as it is.
    if (error.Reason() != FileErrorText(error.Code())) return QString::fromStdString(error.Reason());
    return QString::fromStdString(FileErrorText(error.Code(), &SceneWordUtf8));
}

QString FileErrorSentence(const FileError& error) {
    //: A file error's reason as a sentence of its own
    return QCoreApplication::translate("nubi::SceneWords", "%1.").arg(FileErrorReason(error));
}

QString FileMessageWords(const QString& reason, const QString& path) {
    //: A file error: the reason, then the file's path on a line of its own
    return QCoreApplication::translate("nubi::SceneWords", "%1.\n\"%2\"").arg(reason, path);
}

QString FileErrorWords(const FileError& error) {
    const QString reason = FileErrorReason(error);
    if (error.Path().empty()) return reason;
    return FileMessageWords(reason, QString::fromStdString(Utf8Path(error.Path())));
}

}  // namespace nubi
