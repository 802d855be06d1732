#pragma once

#include <QString>

#include <functional>

class QMenu;

namespace nubi {

// File → Open Recent: the last files opened or saved, newest first, kept in
// the user's settings.
class RecentFilesMenu {
public:
    // `open` opens a file as Open does (TFormMain::OpenFile).
    RecentFilesMenu(QMenu* menu, std::function<void(const QString&)> open);

    // Puts a file just read or written first.
    void Add(const QString& path);

private:
    void Rebuild();

    QMenu* menu_;
    std::function<void(const QString&)> open_;
};

}  // namespace nubi
