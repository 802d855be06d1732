#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace nubi {

// What the editor remembers between runs, in the user's settings (QSettings
// in its default format, so tests can point it at a folder of their own).
// Named explicitly rather than after the running program, so that every part
// of the editor, and every test program, reads the same settings.
QSettings UserSettings();

// "Verify After Send": on unless the user switched it off.
bool VerifyAfterSendSetting();
void SetVerifyAfterSendSetting(bool on);

// "Follow Device": off unless the user switched it on.
bool FollowDeviceSetting();
void SetFollowDeviceSetting(bool on);

// The language the user chose in the menu ("de", "pt_BR", ...); empty: the system's.
QString LanguageSetting();
void SetLanguageSetting(const QString& code);

// The scene files used last, newest first, at most RecentFileCount.
constexpr int RecentFileCount = 6;
QStringList RecentFiles();
// Puts `fileName` (made absolute) first, dropping an older entry of it.
void AddRecentFile(const QString& fileName);
void RemoveRecentFile(const QString& fileName);

// The scene library's folder as the user chose it; empty: the default.
QString LibraryFolderSetting();
void SetLibraryFolderSetting(const QString& folder);

// Whether the first start's hint has been shown; it is shown once.
bool FirstStartHintShown();
void SetFirstStartHintShown();

}  // namespace nubi
