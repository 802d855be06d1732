#pragma once

#include "app/BankHistory.h"
#include "app/CaptionMarks.h"
#include "app/PadNumberText.h"
#include "app/Prompts.h"
#include "app/commands/ControlClipboard.h"
#include "app/commands/FileCommands.h"
#include "scene/ControlMap.h"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace nubi {

class Comparison;
class DeviceCommands;
class DeviceFollow;
class RecentFilesMenu;
class SceneCommands;
class LibraryCommand;
class GettingStarted;
class MappingsDialog;
class FormMainProbe;
struct FormMainUi;
class MidiSystem;
class OverlayCaption;
class Prompts;
struct PanelEditor;

struct FormMainOptions {
    Prompts* prompts = nullptr;  // nullptr: the real dialogs
    // Where DefPara.ini and NotePara.ini are looked for after the working directory.
    std::vector<std::filesystem::path> dataFolders;
    // The MIDI ports of the Communication menu, made at the first device
    // command so that a window that never talks to the device never opens a
    // MIDI system. `midi`, when set, is used instead and stays the caller's.
    // With neither, the menu finds no device.
    std::function<std::unique_ptr<MidiSystem>()> midiFactory;
    MidiSystem* midi = nullptr;
    // The program's own start: the first start ever shows a hint of what to do first.
    bool firstStartHint = false;
};

// The editor's main window. Its widgets are made by FormMainUi; the window
// wires them to its handlers, and the per-panel work lies in the
// FormMain*.cpp files and in scene/.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TFormMain(const FormMainOptions& options, QWidget* parent = nullptr);
    ~TFormMain() override;

    SceneDocument& Document() { return document_; }
    const DefaultParams& Defaults() const { return defaults_; }
    const NoteNames& Notes() const { return notes_; }
    const FormMainOptions& Options() const { return options_; }

    // The control list's selected entry, -1 for none.
    int SelectedEntry() const;

    // Shows the selected entry's panel with its values and refreshes the
    // captions; run after anything that replaces scene data.
    void ControlListClick();
    // Writes every caption and scene button for display mode `mode`.
    void RefreshOverlay(int mode);

    // Open without its dialog, for a file dropped on the window, chosen in
    // Open Recent or named at start; a failure is reported as Open's.
    void OpenFile(const QString& fileName);
    // The undo history: every change to the bank is one of its steps.
    BankHistory& History() { return history_; }
    // Runs `change` on the bank as one undoable step named `name` ("Paste
    // Scene"), then reloads the panel and the captions. Nothing is recorded
    // when the bank is left as it was.
    void ChangeBank(const QString& name, const std::function<void(SceneBank&)>& change);
    // The title: the file's name or "Untitled", the modified mark, the program's name.
    void ShowDocumentState();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // FormMainCommands.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormMainProbe;  // tests and benchmarks

    // Start-up (TFormMain.cpp).
    void FormCreate();
    void FormShow();
    void ConnectEditors();
    void ConnectHistory();
    bool MenuShortcut(const QKeySequence& pressed) const;
    void CentreWindow();
    void LoadStartupFiles();

    // The panels' editors (FormMainPanels.cpp), connected and loaded from
    // the record by the rows of PanelTable.
    void ConnectPanelEditors();
    QWidget* PanelWidget(ControlKind kind) const;
    // Loads the panel of `kind` with the values of `entry` and applies its enabling rule.
    void LoadPanel(ControlKind kind, int entry);
    static void (TFormMain::*NamedChangeOf(FieldId field))();
    static void (TFormMain::*EnablingRule(std::size_t panel))();
    void ConnectEditor(const PanelEditor& row, int typingKey);
    // Runs the editor's change handler, as an undoable step of its own when
    // the user made the change.
    void EditorChanged(const QWidget* editor, int typingKey, const std::function<void()>& change);
    void ChangeFromEditor(const PanelEditor& row);
    // "Knob-1 CC Number": the selected entry and the editor's caption.
    QString StepName(const QWidget* editor) const;
    void LoadEditor(const PanelEditor& row, int entry);

    // Selection (FormMainSelection.cpp).
    void LoadSelectedEntry();
    void Label31Click(QObject* sender);
    void SceneButton1Click();
    void SelectEntry(int entry);
    // Shows where an undone or redone step was made.
    void ShowPlace(const StepPlace& place);
    void ShowOnlyPanel(const QWidget* panel);
    void MoveHighlight(OverlayCaption* caption);
    void FrameCaption(const OverlayCaption* caption, bool parked);
    void EnableCommonEditors();
    void EnableKnobEditors();
    void EnablePadEditors();
    void EnableKeyEditors();

    // Overlay (FormMainOverlay.cpp).
    void SelDispChange();
    void ShowPadColours(const SceneRecord& record);

    // The selected pad's colour by colour (FormMainPadColours.cpp): each one undoable step.
    void PadColourPaletteClick(int red, int green, int blue);
    void PadColourChooseClick();
    void SetPadColour(const std::array<int, 3>& levels);

    // Editing (FormMainEditing.cpp): the change handlers with logic of their
    // own; every other editor only stores its value (ChangeFromEditor).
    void EditSceneNameChange();
    void EditBendSpeedChange();
    void SelKeyVelocityCurveChange();
    void SelPadVelocityCurveChange();
    void SelKonbEnableChange();
    void SelPadAssignTypeChange();
    void EditPadCCNumberChange();
    void SelKeyAssignTypeChange();

    void UpdateConstVelocityEditors(int keyCurve, int padCurve);
    void UpdateKnobEditors(int enable);
    void UpdatePadEditors(int assignType);
    void UpdateKeyEditors(int assignType);

    void RxSpinButton1TopClick();
    void RxSpinButton1BottomClick();
    void EditPadCCNumberKeyDown(int key, Qt::KeyboardModifiers modifiers);

    void StoreSceneWide(FieldId field, std::int64_t value);
    void StoreForEntry(FieldId field, std::int64_t value);
    void StoreKnobOrSlider(FieldId knobField, FieldId sliderField, std::int64_t value);
    void FinishEdit();
    void StepPadEntry(int step);

    // The menu commands (FormMainCommands.cpp).
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void Quit1Click();
    void Undo1Click();
    void Redo1Click();
    void Copy1Click();
    void Peast1Click();
    void ReadSceneData1Click();
    void SendSceneData1Click();
    void About1Click();
    void GettingStarted1Click();  // FormMainGuide.cpp
    // The first start's hint towards Read Scene Data and the virtual device.
    void ShowFirstStartHint();
    void FollowDevice1Click(bool checked);
    void MIDIMonitor1Click();
    void SceneLibrary1Click();  // FormMainLibrary.cpp
    void ConnectLibrary();
    MidiSystem& Midi();
    DeviceCommands& Devices();
    // Follow Device as the user left it last time.
    void RestoreFollowDevice();

    // The comparison and the whole-scene commands, made once the menu is.
    void MakeCompanions();
    // Selects the control of a comparison row, switching the scene when needed.
    void ShowCompareRow(int scene, int entry);
    void MarkCaptions();
    // Edit → Check Mappings…: the list of clashes and values out of range, beside the window.
    void CheckMappings1Click();
    // Where the device picture lies, in the window's coordinates.
    QRect PictureArea() const;

    const FormMainOptions options_;
    Prompts& prompts_;
    std::unique_ptr<FormMainUi> ui_;
    SceneDocument document_;
    BankHistory history_{document_, {[this](const StepPlace& place) { ShowPlace(place); }}};
    DefaultParams defaults_;
    NoteNames notes_;
    PadNumberText padNumbers_{notes_};
    ControlKind SelectedKind = KindCommon;
    OverlayCaption* SelectedLabel = nullptr;
    bool shown_ = false;
    bool selectingEntry_ = false;  // the program, not the user, moves the list's selection
    int loadingPanel_ = 0;         // write-backs of a load are no steps
    int rowBeforePress_ = -1;
    FileCommands files_;
    ControlClipboard clipboard_;
    std::unique_ptr<MidiSystem> ownMidi_;  // made by the options' factory
    std::unique_ptr<DeviceCommands> devices_;
    std::unique_ptr<Comparison> comparison_;
    std::unique_ptr<SceneCommands> scenes_;
    std::unique_ptr<RecentFilesMenu> recent_;
    CaptionMarks marks_;
    QPointer<MappingsDialog> mappings_;
    std::optional<SceneBank> mappingsBank_;  // the bank the open list was made from
    // Listens through the MIDI system above: declared after it, so it goes first.
    std::unique_ptr<DeviceFollow> follow_;
    LibraryCommand* library_ = nullptr;  // a child of the window
    QPointer<GettingStarted> guide_;
};

}  // namespace nubi
