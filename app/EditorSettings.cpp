#include "app/EditorSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace nubi {

QSettings UserSettings() {
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Pavox"),
                     QStringLiteral("Pavox Nubi"));
}

namespace {

QSettings Settings() { return UserSettings(); }

const QString VerifyKey = QStringLiteral("Communication/VerifyAfterSend");
const QString FollowKey = QStringLiteral("Device/Follow");
const QString RecentKey = QStringLiteral("File/RecentFiles");
const QString LanguageKey = QStringLiteral("View/Language");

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

void RemoveRecentFile(const QString& fileName) {
    QStringList files = RecentFiles();
    files.removeAll(fileName);
    StoreRecent(files);
}

}  // namespace nubi
