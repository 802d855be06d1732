// The five property panels as data: for every editor its change handler and
// how a selection shows the stored value in it. Connecting the editors and
// loading a panel both run over these tables.

#include "app/FormMainUi.h"
#include "app/TFormMain.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/NumberField.h"
#include "app/widgets/TextField.h"

#include "scene/ControlMap.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <variant>

namespace nubi {
namespace {

using Editor = std::variant<DropDownList * FormMainUi::*, NumberField * FormMainUi::*, TextField * FormMainUi::*>;

// How a load puts a stored value into its editor.
enum class Shown {
    Index,      // select the item
    Value,      // the number field's clamped value
    Text,       // the decimal text, unclamped
    Name,       // the scene name
    PadNumber,  // decimal or note name, by the pad's assign type
};

template <class Widget>
Widget& EditorOf(FormMainUi& ui, const Editor& editor) {
    return *(ui.*std::get<Widget * FormMainUi::*>(editor));
}

int Clamped(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// One editor: its change handler, the record field it shows (the slider field
// where the knob panel shows a slider) and what is added to the stored value.
struct TFormMain::EditorBinding {
    Editor editor;
    void (TFormMain::*change)();
    Shown shown;
    FieldId field;
    std::optional<FieldId> sliderField{};
    int shownOffset = 0;
};

struct TFormMain::PanelBinding {
    QWidget* FormMainUi::*panel;
    std::span<const EditorBinding> editors;
    void (TFormMain::*enable)();  // nullptr: the panel has no enabling rule
};

std::span<const TFormMain::PanelBinding> TFormMain::PanelBindings() {
    // Loads run in row order: a pad's assign type is in place before its number.
    static constexpr EditorBinding common[] = {
        {&FormMainUi::EditSceneName, &TFormMain::EditSceneNameChange, Shown::Name,
         FieldId::SceneMIDICh /* unused: the name is no integer field */},
        {&FormMainUi::SelSceneMIDICh, &TFormMain::SelSceneMIDIChChange, Shown::Index, FieldId::SceneMIDICh},
        {&FormMainUi::SelPianoKeyCh, &TFormMain::SelPianoKeyChChange, Shown::Index, FieldId::PianoKeyCh},
        {&FormMainUi::EditBendSpeed, &TFormMain::EditBendSpeedChange, Shown::Text, FieldId::BendSpeed, {}, 1},
        {&FormMainUi::EditKeyTrans, &TFormMain::EditKeyTransChange, Shown::Value, FieldId::KeyTrans, {}, -13},
        {&FormMainUi::SelKeyVelocityCurve, &TFormMain::SelKeyVelocityCurveChange, Shown::Index,
         FieldId::KeyVelocityCurve},
        {&FormMainUi::EditKeyConstVelocity, &TFormMain::EditKeyConstVelocityChange, Shown::Text,
         FieldId::KeyConstVelocity},
        {&FormMainUi::SelPadVelocityCurve, &TFormMain::SelPadVelocityCurveChange, Shown::Index,
         FieldId::PadVelocityCurve},
        {&FormMainUi::EditPadConstVelocity, &TFormMain::EditPadConstVelocityChange, Shown::Text,
         FieldId::PadConstVelocity},
    };
    static constexpr EditorBinding group[] = {
        {&FormMainUi::SelMIDICh, &TFormMain::SelMIDIChChange, Shown::Index, FieldId::MIDICh},
    };
    static constexpr EditorBinding konb[] = {
        {&FormMainUi::SelKonbEnable, &TFormMain::SelKonbEnableChange, Shown::Index, FieldId::KonbEnable,
         FieldId::SliderEnable},
        {&FormMainUi::EditKonbCCNumber, &TFormMain::EditKonbCCNumberChange, Shown::Value, FieldId::KonbCCNumber,
         FieldId::SliderCCNumber},
        {&FormMainUi::EditKonbURValue, &TFormMain::EditKonbURValueChange, Shown::Value, FieldId::KonbURValue,
         FieldId::SliderURValue},
        {&FormMainUi::EditKonbLLValue, &TFormMain::EditKonbLLValueChange, Shown::Value, FieldId::KonbLLValue,
         FieldId::SliderLLValue},
    };
    static constexpr EditorBinding pad[] = {
        {&FormMainUi::SelPadAssignType, &TFormMain::SelPadAssignTypeChange, Shown::Index, FieldId::PadAssignType},
        {&FormMainUi::EditPadCCNumber, &TFormMain::EditPadCCNumberChange, Shown::PadNumber, FieldId::PadCCNumber},
        {&FormMainUi::EditPadONValue, &TFormMain::EditPadONValueChange, Shown::Value, FieldId::PadONValue},
        {&FormMainUi::EditPadOFFValue, &TFormMain::EditPadOFFValueChange, Shown::Value, FieldId::PadOFFValue},
        {&FormMainUi::SelPadBehavior, &TFormMain::SelPadBehaviorChange, Shown::Index, FieldId::PadBehavior},
        {&FormMainUi::SelPadMIDICh, &TFormMain::SelPadMIDIChChange, Shown::Index, FieldId::PadMIDICh},
        {&FormMainUi::SelPadCR, &TFormMain::SelPadCRChange, Shown::Index, FieldId::PadCR},
        {&FormMainUi::SelPadCG, &TFormMain::SelPadCGChange, Shown::Index, FieldId::PadCG},
        {&FormMainUi::SelPadCB, &TFormMain::SelPadCBChange, Shown::Index, FieldId::PadCB},
    };
    static constexpr EditorBinding key[] = {
        {&FormMainUi::SelKeyAssignType, &TFormMain::SelKeyAssignTypeChange, Shown::Index, FieldId::KeyAssignType},
        {&FormMainUi::EditKeyCCNumber, &TFormMain::EditKeyCCNumberChange, Shown::Value, FieldId::KeyCCNumber},
        {&FormMainUi::EditKeyONValue, &TFormMain::EditKeyONValueChange, Shown::Value, FieldId::KeyONValue},
        {&FormMainUi::EditKeyOFFValue, &TFormMain::EditKeyOFFValueChange, Shown::Value, FieldId::KeyOFFValue},
        {&FormMainUi::SelKeyBehavior, &TFormMain::SelKeyBehaviorChange, Shown::Index, FieldId::KeyBehavior},
    };
    static constexpr PanelBinding panels[] = {
        {&FormMainUi::PanelCommon, common, &TFormMain::EnableCommonEditors},
        {&FormMainUi::PanelGroup, group, nullptr},
        {&FormMainUi::PanelKonb, konb, &TFormMain::EnableKnobEditors},
        {&FormMainUi::PanelPad, pad, &TFormMain::EnablePadEditors},
        {&FormMainUi::PanelKey, key, &TFormMain::EnableKeyEditors},
    };
    return panels;
}

// The knob panel serves knobs and sliders.
const TFormMain::PanelBinding& TFormMain::PanelOfKind(ControlKind kind) {
    static constexpr std::array<std::size_t, 6> panelOfKind{0, 1, 2, 2, 3, 4};
    return PanelBindings()[panelOfKind.at(static_cast<std::size_t>(kind))];
}

void TFormMain::ConnectPanelEditors() {
    int typingKey = 0;
    for (const PanelBinding& panel : PanelBindings()) {
        for (const EditorBinding& binding : panel.editors) ConnectEditor(binding, typingKey++);
    }
}

QWidget* TFormMain::PanelWidget(ControlKind kind) const { return (*ui_).*PanelOfKind(kind).panel; }

void TFormMain::LoadPanel(ControlKind kind, int entry) {
    const PanelBinding& panel = PanelOfKind(kind);
    for (const EditorBinding& binding : panel.editors) LoadEditor(binding, entry);
    if (panel.enable) (this->*panel.enable)();
}

// Typing or stepping in a field is one step until the field edit ends
// (Return, or the focus moves on); every pick from a list is a step.
void TFormMain::ConnectEditor(const EditorBinding& binding, int typingKey) {
    std::visit(
        [&](auto member) {
            auto* editor = (*ui_).*member;
            using Widget = std::remove_pointer_t<decltype(editor)>;
            if constexpr (std::is_same_v<Widget, DropDownList>) {
                connect(editor, &DropDownList::Picked, this,
                        [this, &binding] { EditorChanged(binding, BankHistory::NoTyping); });
            } else {
                connect(editor, &Widget::Changed, this,
                        [this, &binding, typingKey] { EditorChanged(binding, typingKey); });
                connect(editor, &Widget::editingFinished, this, [this] { history_.EndTyping(); });
            }
        },
        binding.editor);
}

QString TFormMain::StepName(const QWidget* editor) const {
    QString caption;
    for (const QLabel* label : editor->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == editor) caption = label->text().remove(QLatin1Char('&'));
    }
    const int entry = SelectedEntry();
    if (entry <= 0) return caption;  // the scene-wide settings
    return QString::fromStdString(EntryText(entry)) + QLatin1Char(' ') + caption;
}

void TFormMain::EditorChanged(const EditorBinding& binding, int typingKey) {
    if (loadingPanel_ > 0 || history_.Busy()) {
        (this->*binding.change)();
        return;
    }
    const QWidget* editor = std::visit([&](auto member) -> QWidget* { return (*ui_).*member; }, binding.editor);
    history_.Record(
        StepName(editor), [&] { (this->*binding.change)(); }, {document_.CurrentScene, SelectedEntry()}, typingKey);
    ShowDocumentState();
}

// Puts one stored value into its editor through the editor's ordinary setter,
// which runs the editor's change handler when the shown text changes.
void TFormMain::LoadEditor(const EditorBinding& binding, int entry) {
    const SceneRecord& record = document_.Current();
    if (binding.shown == Shown::Name) {
        const std::string_view name = NameOf(record);
        EditorOf<TextField>(*ui_, binding.editor)
            .SetText(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        return;
    }
    const std::int32_t* stored = ControlValue(record, entry, binding.field);
    if (!stored && binding.sliderField) stored = ControlValue(record, entry, *binding.sliderField);
    if (!stored) return;
    const std::int64_t shown = std::int64_t{*stored} + binding.shownOffset;
    switch (binding.shown) {
    case Shown::Index: EditorOf<DropDownList>(*ui_, binding.editor).SetIndex(*stored); break;
    case Shown::Value: EditorOf<NumberField>(*ui_, binding.editor).SetValue(Clamped(shown)); break;
    case Shown::Text: EditorOf<NumberField>(*ui_, binding.editor).SetText(QString::number(shown)); break;
    case Shown::PadNumber: {
        const std::int32_t type = *ControlValue(record, entry, FieldId::PadAssignType);
        // Shown as the entry would store it; any other type leaves the entry as it is.
        const std::int32_t number = std::clamp(*stored, 0, 127);
        if (type == 1) EditorOf<TextField>(*ui_, binding.editor).SetText(QString::number(number));
        if (type == 2) EditorOf<TextField>(*ui_, binding.editor).SetText(NoteText(number));
        break;
    }
    case Shown::Name: break;
    }
}

}  // namespace nubi
