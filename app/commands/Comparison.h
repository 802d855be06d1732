#pragma once

#include "app/Prompts.h"
#include "app/windows/CompareDialog.h"
#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QWidget;

namespace nubi {

// Compare with Device and Compare with File: the list of differing settings
// in its own window, open beside the editor.
class Comparison {
public:
    struct Hooks {
        // The device's four scenes, or nullopt after a message (DeviceCommands::ReadDeviceScenes).
        std::function<std::optional<SceneBank>()> readDevice;
        // Runs a change of the bank as one undoable step named `name` (TFormMain::ChangeBank).
        std::function<void(const QString& name, const std::function<void(SceneBank&)>& change)> changeBank;
        // Selects the control of a row the user picked, switching the scene when needed.
        std::function<void(int scene, int entry)> showControl;
        // The list opened or closed: the captions' marks follow.
        std::function<void()> marksChanged;
        // What of the device's scenes the last read left out, or nothing (DeviceCommands::ReadLimitNote).
        std::function<QString()> deviceNote = [] { return QString(); };
        // Shows the list where it leaves the picture free (ShowBeside).
        std::function<void(QWidget* list)> show = [](QWidget* list) { list->show(); };
    };

    Comparison(const SceneDocument& document, const NoteNames& notes, Prompts& prompts, QWidget* window, Hooks hooks);
    ~Comparison();
    Comparison(const Comparison&) = delete;
    Comparison& operator=(const Comparison&) = delete;

    void CompareWithDevice1Click();
    void CompareWithFile1Click();

    // Shows the rows in which the editor's scenes differ from `other`, or
    // says that there are none. `note` says what of the scenes was left out.
    void Show(SceneBank other, CompareDialog::Other kind, const QString& note = {});

    // The list while it is open, else nullptr.
    CompareDialog* OpenList() const;

private:
    const SceneDocument& document_;
    const NoteNames& notes_;
    Prompts& prompts_;
    QWidget* window_;
    Hooks hooks_;
    QPointer<CompareDialog> dialog_;
    Prompts::FileDialog fileDialog_;
};

}  // namespace nubi
