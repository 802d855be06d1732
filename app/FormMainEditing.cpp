#include "app/TFormMain.h"

#include "app/FormMainUi.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/IntegerInput.h"
#include "app/widgets/NumberField.h"
#include "app/widgets/SpinButton.h"
#include "app/widgets/TextField.h"
#include "scene/IntegerText.h"
#include "scene/SettingTexts.h"

#include <algorithm>
#include <string_view>

namespace nubi {
namespace {

// NotePara.ini and the record hold 8-bit text.
QByteArray Bytes(const QString& text) { return text.toLatin1(); }

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

constexpr int DisabledIndex = 0;  // "Disable" / "No Assign"
constexpr int HighestShownNote = 120;

// Controller and note numbers are 7-bit on the device.
std::int32_t PadNumberInRange(std::int64_t number) {
    const SettingInfo& setting = SettingOf(FieldId::PadCCNumber);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, setting.Minimum, setting.Maximum));
}

}  // namespace

// Ends every change handler. Whether the bank now holds unsaved changes is
// the document's to tell, by comparing it with what was last dealt with.
void TFormMain::FinishEdit() { RefreshOverlay(ui_->SelDisp->Index()); }

// Values beyond 32 bits wrap, as the record's integers would.
void TFormMain::StoreSceneWide(FieldId field, std::int64_t value) {
    Elements(document_.Current(), field)[0] = static_cast<std::int32_t>(value);
    FinishEdit();
}

// The element of the selected entry; an entry of another kind has none and
// nothing is written.
void TFormMain::StoreForEntry(FieldId field, std::int64_t value) {
    if (std::int32_t* target = ControlValue(document_.Current(), SelectedEntry(), field))
        *target = static_cast<std::int32_t>(value);
    FinishEdit();
}

// The knob panel serves knobs and sliders: the knob field for a knob, the
// slider field for a slider, nothing for any other entry.
void TFormMain::StoreKnobOrSlider(FieldId knobField, FieldId sliderField, std::int64_t value) {
    SceneRecord& record = document_.Current();
    std::int32_t* target = ControlValue(record, SelectedEntry(), knobField);
    if (!target) target = ControlValue(record, SelectedEntry(), sliderField);
    if (target) *target = static_cast<std::int32_t>(value);
    FinishEdit();
}

void TFormMain::EditSceneNameChange() {
    const QByteArray name = Bytes(ui_->EditSceneName->Text());
    SetName(document_.Current(), View(name));
    FinishEdit();
}

// The text, not the value: an empty field stores speed 1 less 1.
void TFormMain::EditBendSpeedChange() {
    const QByteArray text = Bytes(ui_->EditBendSpeed->Text());
    const int speed = std::clamp(ParseInteger(TrimBlanks(View(text)), 1), ui_->EditBendSpeed->Minimum(),
                                 ui_->EditBendSpeed->Maximum());
    StoreSceneWide(FieldId::BendSpeed, speed - SettingOf(FieldId::BendSpeed).ShownOffset);
}

void TFormMain::SelKeyVelocityCurveChange() {
    UpdateConstVelocityEditors(ui_->SelKeyVelocityCurve->Index(), ui_->SelPadVelocityCurve->Index());
    StoreSceneWide(FieldId::KeyVelocityCurve, ui_->SelKeyVelocityCurve->Index());
}

void TFormMain::SelPadVelocityCurveChange() {
    UpdateConstVelocityEditors(ui_->SelKeyVelocityCurve->Index(), ui_->SelPadVelocityCurve->Index());
    StoreSceneWide(FieldId::PadVelocityCurve, ui_->SelPadVelocityCurve->Index());
}

void TFormMain::SelKonbEnableChange() {
    UpdateKnobEditors(ui_->SelKonbEnable->Index());
    StoreKnobOrSlider(FieldId::KonbEnable, FieldId::SliderEnable, ui_->SelKonbEnable->Index());
}

void TFormMain::SelPadAssignTypeChange() {
    const int type = ui_->SelPadAssignType->Index();
    UpdatePadEditors(type);
    SceneRecord& record = document_.Current();
    if (std::int32_t* assign = ControlValue(record, SelectedEntry(), FieldId::PadAssignType)) {
        *assign = type;
        // Shown in the new form; the entry's own handler then stores the number read back.
        const std::int32_t number = PadNumberInRange(*ControlValue(record, SelectedEntry(), FieldId::PadCCNumber));
        if (type == PadTypeControlChange) ui_->EditPadCCNumber->SetText(QString::number(number));
        if (type == PadTypeNote)
            ui_->EditPadCCNumber->SetText(padNumbers_.NoteText(std::min(number, HighestShownNote)));
    }
    FinishEdit();
}

void TFormMain::EditPadCCNumberChange() {
    const int type = ui_->SelPadAssignType->Index();
    const QByteArray text = Bytes(ui_->EditPadCCNumber->Text());
    const std::string_view trimmed = TrimBlanks(View(text));
    if (type == PadTypeControlChange) {
        StoreForEntry(FieldId::PadCCNumber, PadNumberInRange(ParseInteger(trimmed, 0)));
    } else if (type == PadTypeNote) {
        StoreForEntry(FieldId::PadCCNumber, PadNumberInRange(padNumbers_.NoteNumberOf(QString::fromLatin1(
                                                trimmed.data(), static_cast<qsizetype>(trimmed.size())))));
    } else {
        FinishEdit();
    }
}

void TFormMain::SelKeyAssignTypeChange() {
    UpdateKeyEditors(ui_->SelKeyAssignType->Index());
    StoreForEntry(FieldId::KeyAssignType, ui_->SelKeyAssignType->Index());
}

void TFormMain::UpdateConstVelocityEditors(int keyCurve, int padCurve) {
    ui_->EditKeyConstVelocity->setEnabled(keyCurve == ConstVelocityCurve);
    ui_->EditPadConstVelocity->setEnabled(padCurve == ConstVelocityCurve);
}

void TFormMain::UpdateKnobEditors(int enable) {
    for (QWidget* editor : {ui_->EditKonbCCNumber, ui_->EditKonbURValue, ui_->EditKonbLLValue})
        editor->setEnabled(enable != DisabledIndex);
}

void TFormMain::UpdatePadEditors(int assignType) {
    for (QWidget* editor : std::initializer_list<QWidget*>{ui_->RxSpinButton1, ui_->EditPadCCNumber,
                                                           ui_->SelPadBehavior, ui_->SelPadMIDICh})
        editor->setEnabled(assignType != DisabledIndex);
    // Note pads send no values of their own.
    for (QWidget* editor : {ui_->EditPadONValue, ui_->EditPadOFFValue})
        editor->setEnabled(assignType == PadTypeControlChange);
    // A controller number is typed under the number fields' rule; a note is a name.
    ui_->EditPadCCNumber->SetInputRule(assignType == PadTypeControlChange ? ui_->PadNumberInput : nullptr);
}

void TFormMain::UpdateKeyEditors(int assignType) {
    for (QWidget* editor : std::initializer_list<QWidget*>{ui_->EditKeyCCNumber, ui_->EditKeyONValue,
                                                           ui_->EditKeyOFFValue, ui_->SelKeyBehavior})
        editor->setEnabled(assignType != DisabledIndex);
}

void TFormMain::StepPadEntry(int step) {
    ui_->EditPadCCNumber->SetText(padNumbers_.Step(ui_->EditPadCCNumber->Text(), ui_->SelPadAssignType->Index(), step));
}

void TFormMain::RxSpinButton1TopClick() { StepPadEntry(+1); }

void TFormMain::RxSpinButton1BottomClick() { StepPadEntry(-1); }

void TFormMain::EditPadCCNumberKeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Up) StepPadEntry(+1);
    if (key == Qt::Key_Down) StepPadEntry(-1);
}

}  // namespace nubi
