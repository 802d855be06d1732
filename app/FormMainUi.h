#pragma once

#include "app/CaptionLayout.h"
#include "scene/SceneRecord.h"

#include <QPoint>
#include <QSize>

#include <array>
#include <optional>
#include <span>
#include <variant>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QListWidget;
class QMainWindow;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;

namespace nubi {

class ColourSwatch;
class DropDownList;
class IntegerInput;
class NumberField;
class OverlayCaption;
class PadPalette;
class SceneButton;
class SpinButton;
class TextField;

struct FormMainUi;

// One editor of a property panel: the member that holds it, the setting it
// edits and where it and its caption stand. Its name ("SelKonbEnable"), its
// caption, its items or range come from the setting (scene/SettingTexts.h).
struct PanelEditor {
    using Member = std::variant<DropDownList * FormMainUi::*, NumberField * FormMainUi::*, TextField * FormMainUi::*>;
    Member editor;
    FieldId field;
    std::optional<FieldId> sliderField;  // the knob panel serves sliders too
    QPoint captionAt;
    QPoint editorAt;
    bool showsText = false;  // a load shows the stored number as it is, not within the field's range
    QSize size{145, 24};
};

struct PanelRows {
    QWidget* FormMainUi::*panel;
    std::span<const PanelEditor> editors;  // in the order they are made, loaded and tabbed through
};

// The five panels in the order they are placed; the scene name, the pad
// number's step button and the colour swatch stand beside these rows.
std::span<const PanelRows> PanelTable();

// The main window's widgets: made, placed and given their looks by SetupUi,
// in the way uic generates a form. No behaviour and no connections: the
// window wires these to its handlers. The widgets belong to the window.
struct FormMainUi {
    FormMainUi() = default;
    FormMainUi(const FormMainUi&) = delete;  // the caption arrays point into OverlayLabels
    FormMainUi& operator=(const FormMainUi&) = delete;

    void SetupUi(QMainWindow* window);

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
    // Ctrl+1 .. Ctrl+4 press scene buttons 1..4.
    std::array<QAction*, SceneCount> SceneShortcuts{};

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
    ColourSwatch* PadColourSwatch = nullptr;
    // Colours by colour: a palette, and the colour dialog behind "Choose…".
    QPushButton* PadColourChoose = nullptr;
    PadPalette* PadColourPalette = nullptr;
    // What EditPadCCNumber takes while it shows a controller number.
    IntegerInput* PadNumberInput = nullptr;

    DropDownList* SelKeyAssignType = nullptr;
    NumberField* EditKeyCCNumber = nullptr;
    NumberField* EditKeyONValue = nullptr;
    NumberField* EditKeyOFFValue = nullptr;
    DropDownList* SelKeyBehavior = nullptr;

    // The menu. Its actions are also the window's, so their shortcuts work
    // while the menu is closed.
    QMenu* File1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Saveas1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Quit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;  // its text names the step: "&Undo Knob-1 CC Number"
    QAction* Redo1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Peast1 = nullptr;
    QMenu* View1 = nullptr;
    QAction* SceneLibrary1 = nullptr;
    QMenu* Comminucation1 = nullptr;
    QAction* ReadSceneData1 = nullptr;
    QAction* SendSceneData1 = nullptr;
    QAction* FollowDevice1 = nullptr;  // checkable
    QAction* MIDIMonitor1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* GettingStarted1 = nullptr;
    QAction* About1 = nullptr;

    // Items beyond the original menu: whole scenes, comparing and checking.
    QMenu* OpenRecent1 = nullptr;
    QAction* CompareWithFile1 = nullptr;
    QAction* CopyScene1 = nullptr;
    QAction* PasteScene1 = nullptr;
    QAction* SwapScenes1 = nullptr;
    QAction* CheckMappings1 = nullptr;
    QAction* CompareWithDevice1 = nullptr;
    QAction* VerifyAfterSend1 = nullptr;

    // The five panels in the order they are placed and tabbed through.
    std::array<QWidget*, 5> Panels() const { return {PanelCommon, PanelGroup, PanelKonb, PanelPad, PanelKey}; }

private:
    void SetupPicture(QWidget* client);
    void SetupCaptions(QWidget* client);
    void SetupSceneButtons(QWidget* client);
    void SetupPanels();
    void SetupMenu(QMainWindow* window);
    void SetupTabOrder();
};

}  // namespace nubi
