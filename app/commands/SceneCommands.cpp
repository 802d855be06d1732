/*
 * Copies, pastes and swaps whole scenes of the document's bank. Copy takes a snapshot by value, so
 * later edits of the scene do not alter what Paste writes. Paste and Swap hand their change to the
 * changeBank hook instead of writing to the bank themselves, which makes each one a single undo
 * step.
 */
#include "app/commands/SceneCommands.h"

#include "scene/MappingCheck.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace nubi {

SceneCommands::SceneCommands(SceneDocument& document, Prompts& prompts, QWidget* window, QAction* pasteScene,
                             Hooks hooks)
    : document_(document), prompts_(prompts), window_(window), pasteScene_(pasteScene), hooks_(std::move(hooks)) {}

void SceneCommands::CopyScene1Click() {
    copied_ = document_.Current();
    pasteScene_->setEnabled(true);
}

void SceneCommands::PasteScene1Click() {
    // Nothing has been copied yet, so there is nothing to write and no undo step is made.
    if (!copied_) return;
    hooks_.changeBank(QCoreApplication::translate("nubi::SceneCommands", "Paste Scene"),
                      [this](SceneBank& bank) { bank[document_.CurrentScene] = *copied_; });
}

void SceneCommands::SwapScenes1Click() {
    const int current = document_.CurrentScene;
    QStringList items;
    std::vector<int> scenes;
    for (int n = 1; n <= SceneCount; ++n) {
        if (n == current) continue;
        const std::string_view name = NameOf(document_.Bank[n]);
        items << QCoreApplication::translate("nubi::SceneCommands", "Scene %1: %2")
                     .arg(n)
                     .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        // Maps a list position back to a scene number, as the current scene is left out. With
        // scene 2 current the list holds 1, 3 and 4, and position 1 means scene 3.
        scenes.push_back(n);
    }
    const int chosen = prompts_.Choose(
        window_, QCoreApplication::translate("nubi::SceneCommands", "Swap Scenes"),
        QCoreApplication::translate("nubi::SceneCommands", "Swap scene %1 with:").arg(current), items, 0);
    // A position outside the list, such as a negative one, leaves the bank alone.
    if (chosen < 0 || chosen >= static_cast<int>(scenes.size())) return;
    const int other = scenes[static_cast<std::size_t>(chosen)];
    // The lower number comes first in the step's name, whichever scene is current.
    hooks_.changeBank(QCoreApplication::translate("nubi::SceneCommands", "Swap Scenes %1 and %2")
                          .arg(std::min(current, other))
                          .arg(std::max(current, other)),
                      [current, other](SceneBank& bank) { std::swap(bank[current], bank[other]); });
}

}  // namespace nubi
