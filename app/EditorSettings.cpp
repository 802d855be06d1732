#include "app/EditorSettings.h"

#include "scene/FileCalls.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace nubi {

namespace {

const QString Organization = QStringLiteral("Pavox");
const QString Application = QStringLiteral("Pavox Nubi");

// The user's settings file and its organisation-wide fallback, where Qt
// would look for them now (QSettings::setPath included). Asked of a
// settings object of a name nobody uses, since a QSettings reads its
// files while it is made.
QStringList UserSettingsFiles() {
    const QSettings probe(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Pavox-settings-probe"),
                          QStringLiteral("probe"));
    const QFileInfo file(probe.fileName());
    if (file.fileName().isEmpty()) return {};  // the registry: no files
    const QString suffix = file.fileName().mid(QStringLiteral("probe").size());
    const QDir base(QFileInfo(file.absolutePath()).absolutePath());
    return {base.filePath(Organization + QLatin1Char('/') + Application + suffix),
            base.filePath(Organization + suffix)};
}

}  // namespace

QSettings UserSettings() {
    // Qt would wait for ever on a FIFO of that name, and read a device to
    // its end. Such a name gets the defaults, kept for nothing but the
    // moment, and one line on standard error.
    for (const QString& file : UserSettingsFiles()) {
        const char* kind = SpecialFileKind(QFileInfo(file).filesystemAbsoluteFilePath());
        if (!kind) continue;
        static bool told = false;
        if (!told)
            std::fprintf(stderr, "pavox-nubi: %s is %s, not a settings file; the default settings are used.\n",
                         qPrintable(QDir::toNativeSeparators(file)), kind);
        told = true;
        return QSettings(QString(), QSettings::IniFormat);
    }
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, Organization, Application);
}

namespace {

QSettings Settings() { return UserSettings(); }

const QString VerifyKey = QStringLiteral("Communication/VerifyAfterSend");
const QString FollowKey = QStringLiteral("Device/Follow");
const QString RecentKey = QStringLiteral("File/RecentFiles");
const QString LanguageKey = QStringLiteral("View/Language");
const QString HintKey = QStringLiteral("Help/FirstStartHintShown");
const QString LibraryKey = QStringLiteral("Library/Folder");

void StoreRecent(const QStringList& files) { Settings().setValue(RecentKey, files); }

}  // namespace

bool VerifyAfterSendSetting() { return Settings().value(VerifyKey, true).toBool(); }

void SetVerifyAfterSendSetting(bool on) { Settings().setValue(VerifyKey, on); }

bool FollowDeviceSetting() { return Settings().value(FollowKey, false).toBool(); }

void SetFollowDeviceSetting(bool on) { Settings().setValue(FollowKey, on); }

QString LanguageSetting() { return Settings().value(LanguageKey).toString(); }

void SetLanguageSetting(const QString& code) {
    if (code.isEmpty())
        Settings().remove(LanguageKey);
    else
        Settings().setValue(LanguageKey, code);
}

QStringList RecentFiles() {
    QStringList files = Settings().value(RecentKey).toStringList();
    files.removeAll(QString());
    if (files.size() > RecentFileCount) files.resize(RecentFileCount);
    return files;
}

void AddRecentFile(const QString& fileName) {
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    if (files.size() > RecentFileCount) files.resize(RecentFileCount);
    StoreRecent(files);
}

bool FirstStartHintShown() { return Settings().value(HintKey, false).toBool(); }

void SetFirstStartHintShown() { Settings().setValue(HintKey, true); }

void RemoveRecentFile(const QString& fileName) {
    QStringList files = RecentFiles();
    files.removeAll(fileName);
    StoreRecent(files);
}

QString LibraryFolderSetting() { return Settings().value(LibraryKey).toString(); }

void SetLibraryFolderSetting(const QString& folder) { Settings().setValue(LibraryKey, folder); }

}  // namespace nubi
