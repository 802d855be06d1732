#pragma once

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

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;

namespace nubi {

class DropDownList;
class MidiSystem;
class NumberField;
class OverlayCaption;
class Prompts;
class SceneButton;
class SpinButton;
class TextField;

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

constexpr int OverlayLabelCount = 45;
constexpr int ClientWidth = 792;
constexpr int ClientHeight = 546;

// The editor's main window. The window wires controls to handlers; the
// per-panel work lies in the FormMain*.cpp files and in scene/.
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

    // Start-up.
    void FormCreate();
    void FormShow();

    // Selection.
    void ControlListClick();
    void Label31Click(QObject* sender);
    void SceneButton1Click();

    // Overlay.
    void RefreshOverlay(int mode);
    void SelDispChange();

    // Editing: one handler per editor, each ending with the two common steps.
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

    // Window-level state.
    ControlKind SelectedKind = KindCommon;
    OverlayCaption* SelectedLabel = nullptr;
    std::array<OverlayCaption*, OverlayLabelCount> OverlayLabels{};  // Label31 .. Label75
    std::span<OverlayCaption*, 4> GroupLabels{OverlayLabels.data(), 4};
    std::span<OverlayCaption*, 4> KnobLabels{OverlayLabels.data() + 4, 4};
    std::span<OverlayCaption*, 4> SliderLabels{OverlayLabels.data() + 8, 4};
    std::span<OverlayCaption*, 8> PadLabels{OverlayLabels.data() + 12, 8};
    std::span<OverlayCaption*, 25> KeyLabels{OverlayLabels.data() + 20, 25};
    std::array<SceneButton*, SceneCount> SceneButtons{};

    // Graphic items and window-level controls.
    QLabel* Image1 = nullptr;
    QFrame* Panel2 = nullptr;
    QWidget* Shape1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QListWidget* ControlList = nullptr;
    QLabel* StaticText1 = nullptr;
    DropDownList* SelDisp = nullptr;
    QWidget* Panel1 = nullptr;
    QFrame* Shape2 = nullptr;
    QFrame* Shape3 = nullptr;
    QFrame* Shape4 = nullptr;
    QFrame* Shape5 = nullptr;
    SceneButton* SceneButton1 = nullptr;
    SceneButton* SceneButton2 = nullptr;
    SceneButton* SceneButton3 = nullptr;
    SceneButton* SceneButton4 = nullptr;
    QButtonGroup* SceneGroup = nullptr;

    // The property panels and their editors.
    QWidget* PanelCommon = nullptr;
    QWidget* PanelGroup = nullptr;
    QWidget* PanelKonb = nullptr;
    QWidget* PanelPad = nullptr;
    QWidget* PanelKey = nullptr;

    TextField* EditSceneName = nullptr;
    DropDownList* SelSceneMIDICh = nullptr;
    DropDownList* SelPianoKeyCh = nullptr;
    NumberField* EditBendSpeed = nullptr;
    NumberField* EditKeyTrans = nullptr;
    DropDownList* SelKeyVelocityCurve = nullptr;
    NumberField* EditKeyConstVelocity = nullptr;
    DropDownList* SelPadVelocityCurve = nullptr;
    NumberField* EditPadConstVelocity = nullptr;

    DropDownList* SelMIDICh = nullptr;

    DropDownList* SelKonbEnable = nullptr;
    NumberField* EditKonbCCNumber = nullptr;
    NumberField* EditKonbURValue = nullptr;
    NumberField* EditKonbLLValue = nullptr;

    DropDownList* SelPadAssignType = nullptr;
    TextField* EditPadCCNumber = nullptr;
    SpinButton* RxSpinButton1 = nullptr;
    NumberField* EditPadONValue = nullptr;
    NumberField* EditPadOFFValue = nullptr;
    DropDownList* SelPadBehavior = nullptr;
    DropDownList* SelPadMIDICh = nullptr;
    DropDownList* SelPadCR = nullptr;
    DropDownList* SelPadCG = nullptr;
    DropDownList* SelPadCB = nullptr;

    DropDownList* SelKeyAssignType = nullptr;
    NumberField* EditKeyCCNumber = nullptr;
    NumberField* EditKeyONValue = nullptr;
    NumberField* EditKeyOFFValue = nullptr;
    DropDownList* SelKeyBehavior = nullptr;

    // The menu.
    QMenu* File1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Saveas1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Quit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Peast1 = nullptr;
    QMenu* Comminucation1 = nullptr;
    QAction* ReadSceneData1 = nullptr;
    QAction* SendSceneData1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* About1 = nullptr;

    // The state of the menu commands, defined with them in FormMainCommands.cpp.
    struct Commands;
    struct CommandsDeleter {
        void operator()(Commands* commands) const;
    };
    // For tests; app/commands/FormMainCommands.h defines Commands.
    Commands& CommandState();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // FormMainCommands.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (TFormMain.cpp).
    void BuildPicture(QWidget* client);
    void BuildCaptions(QWidget* client);
    void BuildSceneButtons(QWidget* client);
    void BuildCommonPanel();
    void BuildGroupPanel();
    void BuildKonbPanel();
    void BuildPadPanel();
    void BuildKeyPanel();
    void BuildMenu();
    void ConnectEditors();
    void SetTabOrder();
    void CentreWindow();
    void PlacePanels();
    void LoadStartupFiles();
    void CreateCommands();  // FormMainCommands.cpp

    // Selection (FormMainSelection.cpp).
    void SelectEntry(int entry);
    void ShowOnlyPanel(QWidget* panel);
    void MoveHighlight(OverlayCaption* caption);
    void FrameCaption(const OverlayCaption* caption, bool parked);
    void EnableCommonEditors();
    void EnableKnobEditors();
    void EnablePadEditors();
    void EnableKeyEditors();

    // Editing (FormMainEditing.cpp).
    void StoreSceneWide(FieldId field, std::int64_t value);
    void StoreForEntry(FieldId field, std::int64_t value);
    void StoreKnobOrSlider(FieldId knobField, FieldId sliderField, std::int64_t value);
    void FinishEdit();
    void StepPadEntry(int step);

public:
    // Note name of `number`, or its decimal text when NotePara.ini has no line for it.
    QString NoteText(std::int32_t number) const;
    // The note number the pad number entry's trimmed text stands for.
    std::int32_t NoteNumberOf(const QString& text) const;

private:
    const FormMainOptions options_;
    Prompts& prompts_;
    SceneDocument document_;
    DefaultParams defaults_;
    NoteNames notes_;
    bool shown_ = false;
    bool selectingEntry_ = false;  // the program, not the user, moves the list's selection
    int rowBeforePress_ = -1;
    std::unique_ptr<Commands, CommandsDeleter> commands_;
};

}  // namespace nubi
