#pragma once

#include <QString>
#include <QStringList>

#include <span>

class QCoreApplication;

namespace nubi {

// A language the editor is translated into.
struct Language {
    const char* code;  // the .qm file's suffix: "de", "pt_BR"
    const char* name;  // in the language itself, as the Language menu lists it
};

// English first: it is the source language and needs no translation.
std::span<const Language> Languages();

// The language to show: `setting` when it names one of Languages(),
// otherwise the first of the system's `uiLanguages` ("de-DE", "pt_BR", ...)
// that has a translation. English ("en") when the first match is English or
// nothing matches.
QString ChosenLanguage(const QString& setting, const QStringList& uiLanguages);

// Installs the editor's translation of `language` and Qt's own (its dialogs'
// buttons) where the system has it. False when the editor has none: it stays
// in English.
bool InstallTranslations(QCoreApplication& application, const QString& language);

// The language for this run, chosen from the user's setting and the system's locale.
QString StartupLanguage();

}  // namespace nubi
