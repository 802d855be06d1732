/*
 * Chooses the language of a run and loads the Qt translators for it. The saved setting and the
 * system's language list are checked against one table of codes, and that table also limits what
 * may be loaded. English is the fallback at both stages: it is the answer when nothing matches,
 * and a failed load leaves the source texts showing.
 */
#include "app/Translations.h"

#include "app/EditorSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace nubi {
namespace {

constexpr std::array<Language, 7> LanguageTable{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"it", "Italiano"},
    {"pt_BR", "Portugu\u00eas (Brasil)"},
    {"ja", "\u65e5\u672c\u8a9e"},
}};

bool Known(const QString& code) {
    for (const Language& language : LanguageTable)
        if (code == QLatin1String(language.code)) return true;
    return false;
}

// "de-DE" -> "de", "pt-PT" -> "pt_BR": the one Portuguese there is serves all.
QString Match(QString uiLanguage) {
    // The table is written with underscores: "pt-BR" becomes "pt_BR" and matches whole, while
    // "de-AT" becomes "de_AT", misses, and is tried again as "de".
    uiLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (Known(uiLanguage)) return uiLanguage;
    const QString base = uiLanguage.section(QLatin1Char('_'), 0, 0).toLower();
    if (base == QLatin1String("pt")) return QStringLiteral("pt_BR");
    if (Known(base)) return base;
    return {};
}

}  // namespace

std::span<const Language> Languages() { return LanguageTable; }

QString ChosenLanguage(const QString& setting, const QStringList& uiLanguages) {
    if (Known(setting)) return setting;
    // The list's order decides: {"nl-NL", "fr-CA", "de-DE"} gives "fr", because Dutch has no entry
    // and French comes before German.
    for (const QString& uiLanguage : uiLanguages)
        if (QString code = Match(uiLanguage); !code.isEmpty()) return code;
    return QStringLiteral("en");
}

bool InstallTranslations(QCoreApplication& application, const QString& language) {
    if (language == QLatin1String("en") || !Known(language)) return false;
    // Owned by the application, which outlives every window.
    auto* editor = new QTranslator(&application);
    if (!editor->load(QStringLiteral(":/i18n/pavox-nubi_") + language)) {
        delete editor;
        return false;
    }
    QCoreApplication::installTranslator(editor);
    auto* qt = new QTranslator(&application);
    // Qt's own texts are optional: without them the result is still true.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QString StartupLanguage() { return ChosenLanguage(LanguageSetting(), QLocale::system().uiLanguages()); }

}  // namespace nubi
