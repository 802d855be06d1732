#pragma once

#include "app/Prompts.h"
#include "scene/SceneRecord.h"

#include <QString>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace nubi {

// The Edit menu's whole-scene commands: Copy Scene, Paste Scene and Swap Scenes.
class SceneCommands {
public:
    struct Hooks {
        // Runs a change of the bank as one undoable step named `name`
        // (TFormMain::ChangeBank).
        std::function<void(const QString& name, const std::function<void(SceneBank&)>& change)> changeBank;
    };

    // `pasteScene` is enabled once a scene has been copied.
    SceneCommands(SceneDocument& document, Prompts& prompts, QWidget* window, QAction* pasteScene, Hooks hooks);

    void CopyScene1Click();
    void PasteScene1Click();
    void SwapScenes1Click();

    // The scene Copy Scene took last.
    const std::optional<SceneRecord>& Copied() const { return copied_; }

private:
    SceneDocument& document_;
    Prompts& prompts_;
    QWidget* window_;
    QAction* pasteScene_;
    Hooks hooks_;
    std::optional<SceneRecord> copied_;
};

}  // namespace nubi
