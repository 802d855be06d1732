#pragma once

#include "app/commands/ControlClipboard.h"
#include "app/commands/FileCommands.h"
#include "scene/ControlMap.h"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace nubi {

class DeviceCommands;
class DeviceFollow;
class FormMainProbe;
struct FormMainUi;
class MidiSystem;
class OverlayCaption;
class Prompts;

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
    Prompts& UserPrompts() { return prompts_; }
    const FormMainOptions& Options() const { return options_; }

    // The control list's selected entry, -1 for none.
    int SelectedEntry() const;

    // Shows the selected entry's panel with its values and refreshes the
    // captions; run after anything that replaces scene data.
    void ControlListClick();
    // Writes every caption and scene button for display mode `mode`.
    void RefreshOverlay(int mode);

    // Open for a file named on the command line; a failure is reported as Open's.
    void OpenFile(const QString& fileName);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // FormMainCommands.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormMainProbe;  // tests and benchmarks
    struct EditorBinding;        // FormMainPanels.cpp
    struct PanelBinding;

    // Start-up (TFormMain.cpp).
    void FormCreate();
    void FormShow();
    void ConnectEditors();
    void CentreWindow();
    void PlacePanels();
    void LoadStartupFiles();

    // The panels' editors (FormMainPanels.cpp): each bound to its change
    // handler and loaded from the record by one table per panel.
    void ConnectPanelEditors();
    QWidget* PanelWidget(ControlKind kind) const;
    // Loads the panel of `kind` with the values of `entry` and applies its enabling rule.
    void LoadPanel(ControlKind kind, int entry);
    static std::span<const PanelBinding> PanelBindings();
    static const PanelBinding& PanelOfKind(ControlKind kind);
    void ConnectEditor(const EditorBinding& binding);
    void LoadEditor(const EditorBinding& binding, int entry);

    // Selection (FormMainSelection.cpp).
    void Label31Click(QObject* sender);
    void SceneButton1Click();
    void SelectEntry(int entry);
    void ShowOnlyPanel(const QWidget* panel);
    void MoveHighlight(OverlayCaption* caption);
    void FrameCaption(const OverlayCaption* caption, bool parked);
    void EnableCommonEditors();
    void EnableKnobEditors();
    void EnablePadEditors();
    void EnableKeyEditors();

    // Overlay (FormMainOverlay.cpp).
    void SelDispChange();

    // Editing (FormMainEditing.cpp): one handler per editor, each ending with the two common steps.
    void EditSceneNameChange();
    void SelSceneMIDIChChange();
    void SelPianoKeyChChange();
    void EditBendSpeedChange();
    void EditKeyTransChange();
    void SelKeyVelocityCurveChange();
    void EditKeyConstVelocityChange();
    void SelPadVelocityCurveChange();
    void EditPadConstVelocityChange();
    void SelMIDIChChange();
    void SelKonbEnableChange();
    void EditKonbCCNumberChange();
    void EditKonbURValueChange();
    void EditKonbLLValueChange();
    void SelPadAssignTypeChange();
    void EditPadCCNumberChange();
    void EditPadONValueChange();
    void EditPadOFFValueChange();
    void SelPadBehaviorChange();
    void SelPadMIDIChChange();
    void SelPadCRChange();
    void SelPadCGChange();
    void SelPadCBChange();
    void SelKeyAssignTypeChange();
    void EditKeyCCNumberChange();
    void EditKeyONValueChange();
    void EditKeyOFFValueChange();
    void SelKeyBehaviorChange();

    void UpdateConstVelocityEditors(int keyCurve, int padCurve);
    void UpdateKnobEditors(int enable);
    void UpdatePadEditors(int assignType);
    void UpdateKeyEditors(int assignType);

    // The text the pad number entry shows after stepping `text` by `step`.
    QString StepPadNumber(const QString& text, int assignType, int step) const;
    void RxSpinButton1TopClick();
    void RxSpinButton1BottomClick();
    void EditPadCCNumberKeyDown(int key, Qt::KeyboardModifiers modifiers);

    void StoreSceneWide(FieldId field, std::int64_t value);
    void StoreForEntry(FieldId field, std::int64_t value);
    void StoreKnobOrSlider(FieldId knobField, FieldId sliderField, std::int64_t value);
    void FinishEdit();
    void StepPadEntry(int step);

    // Note name of `number`, or its decimal text when NotePara.ini has no line for it.
    QString NoteText(std::int32_t number) const;
    // The note number the pad number entry's trimmed text stands for.
    std::int32_t NoteNumberOf(const QString& text) const;

    // The menu commands (FormMainCommands.cpp).
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void Quit1Click();
    void Copy1Click();
    void Peast1Click();
    void ReadSceneData1Click();
    void SendSceneData1Click();
    void About1Click();
    void FollowDevice1Click(bool checked);
    void MIDIMonitor1Click();
    MidiSystem& Midi();
    DeviceCommands& Devices();
    // Follow Device as the user left it last time.
    void RestoreFollowDevice();

    const FormMainOptions options_;
    Prompts& prompts_;
    std::unique_ptr<FormMainUi> ui_;
    SceneDocument document_;
    DefaultParams defaults_;
    NoteNames notes_;
    ControlKind SelectedKind = KindCommon;
    OverlayCaption* SelectedLabel = nullptr;
    bool shown_ = false;
    bool selectingEntry_ = false;  // the program, not the user, moves the list's selection
    int rowBeforePress_ = -1;
    FileCommands files_;
    ControlClipboard clipboard_;
    std::unique_ptr<MidiSystem> ownMidi_;  // made by the options' factory
    std::unique_ptr<DeviceCommands> devices_;
    // Listens through the MIDI system above: declared after it, so it goes first.
    std::unique_ptr<DeviceFollow> follow_;
};

}  // namespace nubi
