// The five property panels run over one table (FormMainUi.h's PanelTable):
// connecting the editors, loading a panel from the record and storing what
// an editor shows. Most editors only store their value; the few with logic
// of their own (enabling rules, the pad number, the scene name) are named
// below.

#include "app/FormMainUi.h"
#include "app/SceneWords.h"
#include "app/TFormMain.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/NumberField.h"
#include "app/widgets/TextField.h"

#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <limits>

namespace nubi {
namespace {

int Clamped(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct NamedChange {
    FieldId field;
    void (TFormMain::*change)();
};

bool SceneWide(FieldId field) {
    const auto& common = RangeOfKind(KindCommon).fields;
    return std::find(common.begin(), common.end(), field) != common.end();
}

// The knob panel serves knobs and sliders.
constexpr std::array<std::size_t, 6> PanelOfKindIndex{0, 1, 2, 2, 3, 4};

}  // namespace

// The editors whose change does more than store the value they show.
void (TFormMain::*TFormMain::NamedChangeOf(FieldId field))() {
    static constexpr NamedChange named[] = {
        {FieldId::BendSpeed, &TFormMain::EditBendSpeedChange},
        {FieldId::KeyVelocityCurve, &TFormMain::SelKeyVelocityCurveChange},
        {FieldId::PadVelocityCurve, &TFormMain::SelPadVelocityCurveChange},
        {FieldId::KonbEnable, &TFormMain::SelKonbEnableChange},
        {FieldId::PadAssignType, &TFormMain::SelPadAssignTypeChange},
        {FieldId::PadCCNumber, &TFormMain::EditPadCCNumberChange},
        {FieldId::KeyAssignType, &TFormMain::SelKeyAssignTypeChange},
    };
    for (const NamedChange& each : named)
        if (each.field == field) return each.change;
    return nullptr;
}

// The enabling rule of each panel, in PanelTable order; nullptr: none.
void (TFormMain::*TFormMain::EnablingRule(std::size_t panel))() {
    static constexpr std::array<void (TFormMain::*)(), 5> rules{
        &TFormMain::EnableCommonEditors, nullptr, &TFormMain::EnableKnobEditors, &TFormMain::EnablePadEditors,
        &TFormMain::EnableKeyEditors};
    return rules.at(panel);
}

void TFormMain::ConnectPanelEditors() {
    int typingKey = 0;
    connect(ui_->EditSceneName, &TextField::Changed, this,
            [this, key = typingKey++] { EditorChanged(ui_->EditSceneName, key, [this] { EditSceneNameChange(); }); });
    connect(ui_->EditSceneName, &TextField::editingFinished, this, [this] { history_.EndTyping(); });
    for (const PanelRows& panel : PanelTable()) {
        for (const PanelEditor& row : panel.editors) ConnectEditor(row, typingKey++);
    }
}

QWidget* TFormMain::PanelWidget(ControlKind kind) const {
    return (*ui_).*PanelTable()[PanelOfKindIndex.at(static_cast<std::size_t>(kind))].panel;
}

void TFormMain::LoadPanel(ControlKind kind, int entry) {
    const std::size_t index = PanelOfKindIndex.at(static_cast<std::size_t>(kind));
    if (kind == KindCommon) {
        const std::string_view name = NameOf(document_.Current());
        ui_->EditSceneName->SetText(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    for (const PanelEditor& row : PanelTable()[index].editors) LoadEditor(row, entry);
    if (const auto rule = EnablingRule(index)) (this->*rule)();
}

// Typing or stepping in a field is one step until the field edit ends
// (Return, or the focus moves on); every pick from a list is a step.
void TFormMain::ConnectEditor(const PanelEditor& row, int typingKey) {
    std::visit(
        [&](auto member) {
            auto* editor = (*ui_).*member;
            using Widget = std::remove_pointer_t<decltype(editor)>;
            const auto change = [this, &row] { ChangeFromEditor(row); };
            if constexpr (std::is_same_v<Widget, DropDownList>) {
                connect(editor, &DropDownList::Picked, this,
                        [this, editor, change] { EditorChanged(editor, BankHistory::NoTyping, change); });
            } else {
                connect(editor, &Widget::Changed, this,
                        [this, editor, typingKey, change] { EditorChanged(editor, typingKey, change); });
                connect(editor, &Widget::editingFinished, this, [this] { history_.EndTyping(); });
            }
        },
        row.editor);
}

QString TFormMain::StepName(const QWidget* editor) const {
    QString caption;
    for (const QLabel* label : editor->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == editor) caption = label->text().remove(QLatin1Char('&'));
    }
    const int entry = SelectedEntry();
    if (entry <= 0) return caption;  // the scene-wide settings
    return EntryWord(entry) + QLatin1Char(' ') + caption;
}

void TFormMain::EditorChanged(const QWidget* editor, int typingKey, const std::function<void()>& change) {
    if (loadingPanel_ > 0 || history_.Busy()) {
        change();
        return;
    }
    history_.Record(StepName(editor), change, {document_.CurrentScene, SelectedEntry()}, typingKey);
    ShowDocumentState();
}

// The change handler of every editor in the table: the named one, or the
// store of the value the editor shows, less its display offset.
void TFormMain::ChangeFromEditor(const PanelEditor& row) {
    if (const auto named = NamedChangeOf(row.field)) {
        (this->*named)();
        return;
    }
    const std::int64_t shown = std::visit(
        [&](auto member) -> std::int64_t {
            const auto* editor = (*ui_).*member;
            using Widget = std::remove_cv_t<std::remove_pointer_t<decltype(editor)>>;
            if constexpr (std::is_same_v<Widget, DropDownList>)
                return editor->Index();
            else if constexpr (std::is_same_v<Widget, NumberField>)
                return editor->Value();
            else
                return 0;  // the text fields all have handlers of their own
        },
        row.editor);
    const std::int64_t value = shown - SettingOf(row.field).ShownOffset;
    if (SceneWide(row.field))
        StoreSceneWide(row.field, value);
    else if (row.sliderField)
        StoreKnobOrSlider(row.field, *row.sliderField, value);
    else
        StoreForEntry(row.field, value);
}

// Puts one stored value into its editor through the editor's ordinary setter,
// which runs the editor's change handler when the shown text changes.
void TFormMain::LoadEditor(const PanelEditor& row, int entry) {
    const SceneRecord& record = document_.Current();
    const std::int32_t* stored = ControlValue(record, entry, row.field);
    if (!stored && row.sliderField) stored = ControlValue(record, entry, *row.sliderField);
    if (!stored) return;
    const std::int64_t shown = std::int64_t{*stored} + SettingOf(row.field).ShownOffset;
    std::visit(
        [&](auto member) {
            auto* editor = (*ui_).*member;
            using Widget = std::remove_pointer_t<decltype(editor)>;
            if constexpr (std::is_same_v<Widget, DropDownList>) {
                editor->SetIndex(*stored);
            } else if constexpr (std::is_same_v<Widget, NumberField>) {
                if (row.showsText)
                    editor->SetText(QString::number(shown));
                else
                    editor->SetValue(Clamped(shown));
            } else {
                // The pad number, shown as the entry would store it; any other
                // type leaves the entry as it is.
                const std::int32_t type = *ControlValue(record, entry, FieldId::PadAssignType);
                const SettingInfo& setting = SettingOf(row.field);
                const std::int32_t number = std::clamp(*stored, setting.Minimum, setting.Maximum);
                if (type == PadTypeControlChange) editor->SetText(QString::number(number));
                if (type == PadTypeNote) editor->SetText(padNumbers_.NoteText(number));
            }
        },
        row.editor);
}

}  // namespace nubi
