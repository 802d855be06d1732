#include "app/TFormMain.h"

#include "app/widgets/EditorWidgets.h"
#include "scene/IntegerText.h"

#include <algorithm>
#include <string_view>

namespace nubi {
namespace {

// NotePara.ini and the record hold 8-bit text.
QByteArray Bytes(const QString& text) { return text.toLatin1(); }

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

constexpr int DisabledIndex = 0;  // "Disable" / "No Assign"
constexpr int ControlChange = 1;
constexpr int Note = 2;
constexpr int ConstCurve = 3;
constexpr int HighestSteppedNote = 119;
constexpr int HighestShownNote = 120;

}  // namespace

// The two common steps that end every change handler.
void TFormMain::FinishEdit() {
    RefreshOverlay(SelDisp->Index());
    document_.Modified = true;
}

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
    const QByteArray name = Bytes(EditSceneName->Text());
    SetName(document_.Current(), View(name));
    FinishEdit();
}

void TFormMain::SelSceneMIDIChChange() { StoreSceneWide(FieldId::SceneMIDICh, SelSceneMIDICh->Index()); }

void TFormMain::SelPianoKeyChChange() { StoreSceneWide(FieldId::PianoKeyCh, SelPianoKeyCh->Index()); }

// The text, not the value: an empty field stores speed 1 less 1.
void TFormMain::EditBendSpeedChange() {
    const QByteArray text = Bytes(EditBendSpeed->Text());
    StoreSceneWide(FieldId::BendSpeed, std::int64_t{ParseInteger(TrimBlanks(View(text)), 1)} - 1);
}

void TFormMain::EditKeyTransChange() { StoreSceneWide(FieldId::KeyTrans, std::int64_t{EditKeyTrans->Value()} + 13); }

void TFormMain::SelKeyVelocityCurveChange() {
    UpdateConstVelocityEditors(SelKeyVelocityCurve->Index(), SelPadVelocityCurve->Index());
    StoreSceneWide(FieldId::KeyVelocityCurve, SelKeyVelocityCurve->Index());
}

void TFormMain::EditKeyConstVelocityChange() {
    StoreSceneWide(FieldId::KeyConstVelocity, EditKeyConstVelocity->Value());
}

void TFormMain::SelPadVelocityCurveChange() {
    UpdateConstVelocityEditors(SelKeyVelocityCurve->Index(), SelPadVelocityCurve->Index());
    StoreSceneWide(FieldId::PadVelocityCurve, SelPadVelocityCurve->Index());
}

void TFormMain::EditPadConstVelocityChange() {
    StoreSceneWide(FieldId::PadConstVelocity, EditPadConstVelocity->Value());
}

void TFormMain::SelMIDIChChange() { StoreForEntry(FieldId::MIDICh, SelMIDICh->Index()); }

void TFormMain::SelKonbEnableChange() {
    UpdateKnobEditors(SelKonbEnable->Index());
    StoreKnobOrSlider(FieldId::KonbEnable, FieldId::SliderEnable, SelKonbEnable->Index());
}

void TFormMain::EditKonbCCNumberChange() {
    StoreKnobOrSlider(FieldId::KonbCCNumber, FieldId::SliderCCNumber, EditKonbCCNumber->Value());
}

void TFormMain::EditKonbURValueChange() {
    StoreKnobOrSlider(FieldId::KonbURValue, FieldId::SliderURValue, EditKonbURValue->Value());
}

void TFormMain::EditKonbLLValueChange() {
    StoreKnobOrSlider(FieldId::KonbLLValue, FieldId::SliderLLValue, EditKonbLLValue->Value());
}

void TFormMain::SelPadAssignTypeChange() {
    const int type = SelPadAssignType->Index();
    UpdatePadEditors(type);
    SceneRecord& record = document_.Current();
    if (std::int32_t* assign = ControlValue(record, SelectedEntry(), FieldId::PadAssignType)) {
        *assign = type;
        // Shown in the new form; the entry's own handler then stores the number read back.
        const std::int32_t number = *ControlValue(record, SelectedEntry(), FieldId::PadCCNumber);
        if (type == ControlChange) EditPadCCNumber->SetText(QString::number(number));
        if (type == Note) EditPadCCNumber->SetText(NoteText(std::min(number, HighestShownNote)));
    }
    FinishEdit();
}

void TFormMain::EditPadCCNumberChange() {
    const int type = SelPadAssignType->Index();
    const QByteArray text = Bytes(EditPadCCNumber->Text());
    const std::string_view trimmed = TrimBlanks(View(text));
    if (type == ControlChange) {
        StoreForEntry(FieldId::PadCCNumber, ParseInteger(trimmed, 0));
    } else if (type == Note) {
        StoreForEntry(FieldId::PadCCNumber,
                      NoteNumberOf(QString::fromLatin1(trimmed.data(), static_cast<qsizetype>(trimmed.size()))));
    } else {
        FinishEdit();
    }
}

void TFormMain::EditPadONValueChange() { StoreForEntry(FieldId::PadONValue, EditPadONValue->Value()); }

void TFormMain::EditPadOFFValueChange() { StoreForEntry(FieldId::PadOFFValue, EditPadOFFValue->Value()); }

void TFormMain::SelPadBehaviorChange() { StoreForEntry(FieldId::PadBehavior, SelPadBehavior->Index()); }

void TFormMain::SelPadMIDIChChange() { StoreForEntry(FieldId::PadMIDICh, SelPadMIDICh->Index()); }

void TFormMain::SelPadCRChange() { StoreForEntry(FieldId::PadCR, SelPadCR->Index()); }

void TFormMain::SelPadCGChange() { StoreForEntry(FieldId::PadCG, SelPadCG->Index()); }

void TFormMain::SelPadCBChange() { StoreForEntry(FieldId::PadCB, SelPadCB->Index()); }

void TFormMain::SelKeyAssignTypeChange() {
    UpdateKeyEditors(SelKeyAssignType->Index());
    StoreForEntry(FieldId::KeyAssignType, SelKeyAssignType->Index());
}

void TFormMain::EditKeyCCNumberChange() { StoreForEntry(FieldId::KeyCCNumber, EditKeyCCNumber->Value()); }

void TFormMain::EditKeyONValueChange() { StoreForEntry(FieldId::KeyONValue, EditKeyONValue->Value()); }

void TFormMain::EditKeyOFFValueChange() { StoreForEntry(FieldId::KeyOFFValue, EditKeyOFFValue->Value()); }

void TFormMain::SelKeyBehaviorChange() { StoreForEntry(FieldId::KeyBehavior, SelKeyBehavior->Index()); }

void TFormMain::UpdateConstVelocityEditors(int keyCurve, int padCurve) {
    EditKeyConstVelocity->setEnabled(keyCurve == ConstCurve);
    EditPadConstVelocity->setEnabled(padCurve == ConstCurve);
}

void TFormMain::UpdateKnobEditors(int enable) {
    for (QWidget* editor : {EditKonbCCNumber, EditKonbURValue, EditKonbLLValue})
        editor->setEnabled(enable != DisabledIndex);
}

void TFormMain::UpdatePadEditors(int assignType) {
    for (QWidget* editor :
         std::initializer_list<QWidget*>{RxSpinButton1, EditPadCCNumber, SelPadBehavior, SelPadMIDICh})
        editor->setEnabled(assignType != DisabledIndex);
    // Note pads send no values of their own.
    for (QWidget* editor : {EditPadONValue, EditPadOFFValue}) editor->setEnabled(assignType == ControlChange);
}

void TFormMain::UpdateKeyEditors(int assignType) {
    for (QWidget* editor :
         std::initializer_list<QWidget*>{EditKeyCCNumber, EditKeyONValue, EditKeyOFFValue, SelKeyBehavior})
        editor->setEnabled(assignType != DisabledIndex);
}

QString TFormMain::NoteText(std::int32_t number) const {
    if (const auto name = notes_.NameOf(number))
        return QString::fromLatin1(name->data(), static_cast<qsizetype>(name->size()));
    return QString::number(number);
}

std::int32_t TFormMain::NoteNumberOf(const QString& text) const {
    const QByteArray bytes = Bytes(text);
    const int number = notes_.NumberOf(View(bytes));
    if (number >= 0) return number;
    // A note without a name is shown as its number; reading that back keeps it.
    const auto shown = ParseInteger(View(bytes));
    if (shown && !notes_.NameOf(*shown)) return *shown;
    return 0;
}

QString TFormMain::StepPadNumber(const QString& text, int assignType, int step) const {
    const QByteArray bytes = Bytes(text);
    if (assignType == ControlChange) {
        const std::int64_t number = std::int64_t{ParseInteger(View(bytes), 0)} + step;
        return QString::number(std::clamp<std::int64_t>(number, 0, 127));
    }
    if (assignType == Note) {
        const std::int64_t number = std::int64_t{notes_.NumberOf(View(bytes))} + step;
        const auto name = notes_.NameOf(static_cast<int>(std::clamp<std::int64_t>(number, 0, HighestSteppedNote)));
        // A name beyond the list steps to nothing.
        if (name) return QString::fromLatin1(name->data(), static_cast<qsizetype>(name->size()));
    }
    return QString();
}

void TFormMain::StepPadEntry(int step) {
    EditPadCCNumber->SetText(StepPadNumber(EditPadCCNumber->Text(), SelPadAssignType->Index(), step));
}

void TFormMain::RxSpinButton1TopClick() { StepPadEntry(+1); }

void TFormMain::RxSpinButton1BottomClick() { StepPadEntry(-1); }

void TFormMain::EditPadCCNumberKeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Up) StepPadEntry(+1);
    if (key == Qt::Key_Down) StepPadEntry(-1);
}

}  // namespace nubi
