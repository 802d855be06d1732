#include "app/commands/RecentFilesMenu.h"

#include "app/EditorSettings.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <utility>

namespace nubi {

RecentFilesMenu::RecentFilesMenu(QMenu* menu, std::function<void(const QString&)> open)
    : menu_(menu), open_(std::move(open)) {
    Rebuild();
}

void RecentFilesMenu::Add(const QString& path) {
    AddRecentFile(path);
    Rebuild();
}

void RecentFilesMenu::Rebuild() {
    // Later, not now: the list is rebuilt from within one of its own items.
    for (QAction* old : menu_->actions()) {
        menu_->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = RecentFiles();
    for (int n = 0; n < files.size(); ++n) {
        const QString path = files[n];
        QString caption = path;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = menu_->addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(caption));
        QObject::connect(action, &QAction::triggered, menu_, [this, path] {
            // A file that has gone is reported once and then forgotten.
            if (!QFileInfo::exists(path)) {
                RemoveRecentFile(path);
                Rebuild();
            }
            open_(path);
        });
    }
    menu_->setEnabled(!files.isEmpty());
}

}  // namespace nubi
