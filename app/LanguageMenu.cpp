/*
 * Adds a submenu to the given menu in which the user picks the program's language. The entries
 * form an exclusive group, and choosing one stores its code and tells the user that it takes
 * effect at the next start; nothing is translated anew while the program runs.
 */
#include "app/LanguageMenu.h"

#include "app/EditorSettings.h"
#include "app/Prompts.h"
#include "app/Translations.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>

namespace nubi {

QMenu* AddLanguageMenu(QMenu* view, QWidget* window, Prompts& prompts) {
    auto* menu = new QMenu(QCoreApplication::translate("nubi::LanguageMenu", "La&nguage"), view);
    menu->setObjectName(QStringLiteral("Language1"));
    menu->setFont(view->font());
    view->addMenu(menu);
    auto* group = new QActionGroup(menu);
    const QString current = LanguageSetting();
    const auto add = [&](const QString& caption, const QString& code) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QStringLiteral("Language_") + (code.isEmpty() ? QStringLiteral("System") : code));
        action->setCheckable(true);
        // The system entry is also checked when ChosenLanguage does not give the stored code back
        // unchanged, so such a setting still shows a checked entry.
        action->setChecked(code == current || (code.isEmpty() && ChosenLanguage(current, {}) != current));
        group->addAction(action);
        // With window as context the connection ends when the window is destroyed. prompts is held
        // by reference and must outlive the menu's use.
        QObject::connect(action, &QAction::triggered, window, [window, &prompts, code] {
            // Picking the checked entry triggers too. The setting is read afresh, since current
            // may be outdated by an earlier choice.
            if (code == LanguageSetting()) return;
            SetLanguageSetting(code);
            prompts.Message(window, Prompts::Kind::Information,
                            QCoreApplication::translate("nubi::LanguageMenu", "Language"),
                            QCoreApplication::translate("nubi::LanguageMenu",
                                                        "The new language is shown when Pavox Nubi is next started."),
                            Prompts::Buttons::Ok);
        });
    };
    add(QCoreApplication::translate("nubi::LanguageMenu", "&System Language"), {});
    menu->addSeparator();
    // Each in its own name, so that a reader finds theirs whatever the window shows.
    for (const Language& language : Languages())
        add(QString::fromUtf8(language.name), QString::fromLatin1(language.code));
    return menu;
}

}  // namespace nubi
