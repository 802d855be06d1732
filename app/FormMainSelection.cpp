#include "app/TFormMain.h"

#include "app/widgets/EditorWidgets.h"

#include <QFrame>
#include <QListWidget>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <variant>

namespace nubi {
namespace {

using Editor = std::variant<DropDownList * TFormMain::*, NumberField * TFormMain::*, TextField * TFormMain::*>;

// How a load puts a stored value into its editor.
enum class Shown {
    Index,      // select the item
    Value,      // the number field's clamped value
    Text,       // the decimal text, unclamped
    Name,       // the scene name
    PadNumber,  // decimal or note name, by the pad's assign type
};

// One editor of a panel load: the record field it shows (the slider field
// where the knob panel shows a slider) and what is added to the stored value.
struct LoadRow {
    Editor editor;
    Shown shown;
    FieldId field;
    std::optional<FieldId> sliderField{};
    int shownOffset = 0;
};

// The loads run in row order: a pad's assign type is in place before its number.
constexpr LoadRow CommonLoad[] = {
    {&TFormMain::EditSceneName, Shown::Name, FieldId::SceneMIDICh /* unused: the name is no integer field */},
    {&TFormMain::SelSceneMIDICh, Shown::Index, FieldId::SceneMIDICh},
    {&TFormMain::SelPianoKeyCh, Shown::Index, FieldId::PianoKeyCh},
    {&TFormMain::EditBendSpeed, Shown::Text, FieldId::BendSpeed, {}, 1},
    {&TFormMain::EditKeyTrans, Shown::Value, FieldId::KeyTrans, {}, -13},
    {&TFormMain::SelKeyVelocityCurve, Shown::Index, FieldId::KeyVelocityCurve},
    {&TFormMain::EditKeyConstVelocity, Shown::Text, FieldId::KeyConstVelocity},
    {&TFormMain::SelPadVelocityCurve, Shown::Index, FieldId::PadVelocityCurve},
    {&TFormMain::EditPadConstVelocity, Shown::Text, FieldId::PadConstVelocity},
};

constexpr LoadRow GroupLoad[] = {
    {&TFormMain::SelMIDICh, Shown::Index, FieldId::MIDICh},
};

constexpr LoadRow KonbLoad[] = {
    {&TFormMain::SelKonbEnable, Shown::Index, FieldId::KonbEnable, FieldId::SliderEnable},
    {&TFormMain::EditKonbCCNumber, Shown::Value, FieldId::KonbCCNumber, FieldId::SliderCCNumber},
    {&TFormMain::EditKonbURValue, Shown::Value, FieldId::KonbURValue, FieldId::SliderURValue},
    {&TFormMain::EditKonbLLValue, Shown::Value, FieldId::KonbLLValue, FieldId::SliderLLValue},
};

constexpr LoadRow PadLoad[] = {
    {&TFormMain::SelPadAssignType, Shown::Index, FieldId::PadAssignType},
    {&TFormMain::EditPadCCNumber, Shown::PadNumber, FieldId::PadCCNumber},
    {&TFormMain::EditPadONValue, Shown::Value, FieldId::PadONValue},
    {&TFormMain::EditPadOFFValue, Shown::Value, FieldId::PadOFFValue},
    {&TFormMain::SelPadBehavior, Shown::Index, FieldId::PadBehavior},
    {&TFormMain::SelPadMIDICh, Shown::Index, FieldId::PadMIDICh},
    {&TFormMain::SelPadCR, Shown::Index, FieldId::PadCR},
    {&TFormMain::SelPadCG, Shown::Index, FieldId::PadCG},
    {&TFormMain::SelPadCB, Shown::Index, FieldId::PadCB},
};

constexpr LoadRow KeyLoad[] = {
    {&TFormMain::SelKeyAssignType, Shown::Index, FieldId::KeyAssignType},
    {&TFormMain::EditKeyCCNumber, Shown::Value, FieldId::KeyCCNumber},
    {&TFormMain::EditKeyONValue, Shown::Value, FieldId::KeyONValue},
    {&TFormMain::EditKeyOFFValue, Shown::Value, FieldId::KeyOFFValue},
    {&TFormMain::SelKeyBehavior, Shown::Index, FieldId::KeyBehavior},
};

// What a selection of each kind shows, in ControlKind order.
struct Branch {
    QWidget* TFormMain::*panel;
    std::span<const LoadRow> load;
    void (TFormMain::*enable)();  // nullptr: the panel has no enabling rule
};

template <class Widget>
Widget& EditorOf(TFormMain& form, const Editor& editor) {
    return *(form.*std::get<Widget * TFormMain::*>(editor));
}

int Clamped(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Puts one stored value into its editor through the editor's ordinary setter,
// which runs the editor's change handler when the shown text changes.
void LoadEditor(TFormMain& form, const LoadRow& row, int entry) {
    const SceneRecord& record = form.Document().Current();
    if (row.shown == Shown::Name) {
        const std::string_view name = NameOf(record);
        EditorOf<TextField>(form, row.editor)
            .SetText(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        return;
    }
    const std::int32_t* stored = ControlValue(record, entry, row.field);
    if (!stored && row.sliderField) stored = ControlValue(record, entry, *row.sliderField);
    if (!stored) return;
    const std::int64_t shown = std::int64_t{*stored} + row.shownOffset;
    switch (row.shown) {
    case Shown::Index: EditorOf<DropDownList>(form, row.editor).SetIndex(*stored); break;
    case Shown::Value: EditorOf<NumberField>(form, row.editor).SetValue(Clamped(shown)); break;
    case Shown::Text: EditorOf<NumberField>(form, row.editor).SetText(QString::number(shown)); break;
    case Shown::PadNumber: {
        const std::int32_t type = *ControlValue(record, entry, FieldId::PadAssignType);
        // Any other type leaves the entry as it is.
        if (type == 1) EditorOf<TextField>(form, row.editor).SetText(QString::number(*stored));
        if (type == 2) EditorOf<TextField>(form, row.editor).SetText(form.NoteText(*stored));
        break;
    }
    case Shown::Name: break;
    }
}

}  // namespace

int TFormMain::SelectedEntry() const { return ControlList->currentRow(); }

void TFormMain::ControlListClick() {
    static constexpr std::array<Branch, 6> branches{{
        {&TFormMain::PanelCommon, CommonLoad, &TFormMain::EnableCommonEditors},
        {&TFormMain::PanelGroup, GroupLoad, nullptr},
        {&TFormMain::PanelKonb, KonbLoad, &TFormMain::EnableKnobEditors},
        {&TFormMain::PanelKonb, KonbLoad, &TFormMain::EnableKnobEditors},
        {&TFormMain::PanelPad, PadLoad, &TFormMain::EnablePadEditors},
        {&TFormMain::PanelKey, KeyLoad, &TFormMain::EnableKeyEditors},
    }};

    const int entry = SelectedEntry();
    if (!RangeOfEntry(entry)) {
        SelectedKind = KindCommon;
        ShowOnlyPanel(nullptr);
    } else {
        SelectedKind = KindOfEntry(entry);
        const Branch& branch = branches[SelectedKind];
        ShowOnlyPanel(this->*branch.panel);
        if (entry == 0)
            SelectedLabel->SetHighlighted(false);
        else
            MoveHighlight(OverlayLabels[static_cast<std::size_t>(entry - 1)]);
        for (const LoadRow& row : branch.load) LoadEditor(*this, row, entry);
        if (branch.enable) (this->*branch.enable)();
    }
    FrameCaption(SelectedLabel, entry == 0);
    RefreshOverlay(SelDisp->Index());
}

void TFormMain::Label31Click(QObject* sender) {
    auto* caption = qobject_cast<OverlayCaption*>(sender);
    if (!caption) return;
    MoveHighlight(caption);
    FrameCaption(caption, false);
    const QString name = caption->objectName();
    const bool isNumber = name.size() >= 7 && name[5].isDigit() && name[6].isDigit();
    const int number = isNumber ? name.mid(5, 2).toInt() : 31;
    SelectEntry(number - 30);
    ControlListClick();
}

void TFormMain::SceneButton1Click() {
    for (int n = 1; n <= SceneCount; ++n) {
        if (SceneButtons[static_cast<std::size_t>(n - 1)]->isChecked()) document_.CurrentScene = n;
    }
    SelectEntry(0);
    ControlListClick();
}

void TFormMain::SelectEntry(int entry) {
    // The program's own moves of the selection load nothing by themselves.
    selectingEntry_ = true;
    ControlList->setCurrentRow(entry);
    selectingEntry_ = false;
}

void TFormMain::ShowOnlyPanel(QWidget* panel) {
    for (QWidget* each : {PanelCommon, PanelGroup, PanelKonb, PanelPad, PanelKey}) each->setVisible(each == panel);
}

void TFormMain::MoveHighlight(OverlayCaption* caption) {
    SelectedLabel->SetHighlighted(false);
    SelectedLabel = caption;
    SelectedLabel->SetHighlighted(true);
}

void TFormMain::FrameCaption(const OverlayCaption* caption, bool parked) {
    const QRect around = caption->geometry().adjusted(-1, -1, 1, 1);
    Panel2->hide();
    Panel2->setGeometry(parked ? -100 : around.left(), around.top(), around.width(), around.height());
    Panel2->show();
}

void TFormMain::EnableCommonEditors() {
    UpdateConstVelocityEditors(SelKeyVelocityCurve->Index(), SelPadVelocityCurve->Index());
}

void TFormMain::EnableKnobEditors() { UpdateKnobEditors(SelKonbEnable->Index()); }

void TFormMain::EnablePadEditors() { UpdatePadEditors(SelPadAssignType->Index()); }

void TFormMain::EnableKeyEditors() { UpdateKeyEditors(SelKeyAssignType->Index()); }

}  // namespace nubi
