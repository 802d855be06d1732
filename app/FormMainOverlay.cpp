#include "app/TFormMain.h"

#include "app/FormMainParts.h"
#include "app/FormMainUi.h"
#include "app/widgets/ColourSwatch.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/OverlayCaption.h"
#include "app/widgets/SceneButton.h"

#include <QFrame>

#include <array>
#include <optional>
#include <string_view>

namespace nubi {
namespace {

// The drop-down lists whose items name stored numbers on the captions.
enum class Items { None, PadMIDICh, KonbEnable, PadAssignType, PadBehavior, KeyBehavior };

// Which pads a caption form applies to, by assign type.
enum class Pads { Any, ControlChange, Note, Assigned };

enum class Form {
    Dash,      // "---"
    Fixed,     // the text itself
    Item,      // the list item the stored number names, cut to `length` characters (0: whole)
    Prefixed,  // the text, CR, the stored number
    NoteName,  // the text, CR, the note name of the stored number
};

struct CaptionForm {
    Form form = Form::Dash;
    std::string_view text{};
    FieldId field = FieldId::SceneMIDICh;
    Items items = Items::None;
    int length = 0;
    Pads pads = Pads::Any;
};

constexpr CaptionForm Dash{};
constexpr CaptionForm Fixed(std::string_view text) { return {Form::Fixed, text}; }
constexpr CaptionForm Item(Items items, FieldId field, int length = 0, Pads pads = Pads::Any) {
    return {Form::Item, {}, field, items, length, pads};
}
constexpr CaptionForm Prefixed(std::string_view prefix, FieldId field, Pads pads = Pads::Any) {
    return {Form::Prefixed, prefix, field, Items::None, 0, pads};
}
constexpr CaptionForm NoteName(FieldId field) { return {Form::NoteName, "Note", field, Items::None, 0, Pads::Note}; }

// One display mode: the caption of a knob, a slider, a pad (the first form
// whose pads match; none: "---") and a key. Knobs, sliders and keys that are
// switched off show "---" in every mode.
struct ModeRow {
    CaptionForm knob;
    CaptionForm slider;
    std::array<CaptionForm, 2> pad;
    CaptionForm key;
};

constexpr std::array<ModeRow, 8> ModeTable{{
    // 0 "MIDI Channel"
    {Dash, Dash, {Item(Items::PadMIDICh, FieldId::PadMIDICh)}, Dash},
    // 1 "Assign Type"
    {Item(Items::KonbEnable, FieldId::KonbEnable),
     Item(Items::KonbEnable, FieldId::SliderEnable),
     {Item(Items::PadAssignType, FieldId::PadAssignType)},
     Fixed("CC")},
    // 2 "CC/Note Number"
    {Prefixed("CC#", FieldId::KonbCCNumber),
     Prefixed("CC#", FieldId::SliderCCNumber),
     {Prefixed("CC#", FieldId::PadCCNumber, Pads::ControlChange), NoteName(FieldId::PadCCNumber)},
     Prefixed("CC#", FieldId::KeyCCNumber)},
    // 3 "Lower/Left Value"
    {Prefixed("L/L", FieldId::KonbLLValue), Prefixed("L/L", FieldId::SliderLLValue), {Dash}, Dash},
    // 4 "Upper/Right Value"
    {Prefixed("U/R", FieldId::KonbURValue), Prefixed("U/R", FieldId::SliderURValue), {Dash}, Dash},
    // 5 "Button Behavior"
    {Dash,
     Dash,
     {Item(Items::PadBehavior, FieldId::PadBehavior, 6, Pads::Assigned)},
     Item(Items::KeyBehavior, FieldId::KeyBehavior, 4)},
    // 6 "Off Value"
    {Dash, Dash, {Prefixed("OFF", FieldId::PadOFFValue, Pads::ControlChange)}, Prefixed("OFF", FieldId::KeyOFFValue)},
    // 7 "On Value"
    {Dash, Dash, {Prefixed("ON", FieldId::PadONValue, Pads::ControlChange)}, Prefixed("ON", FieldId::KeyONValue)},
}};

// The field that switches a control off, per kind; pads have none.
constexpr std::array<std::optional<FieldId>, 6> SwitchOf{std::nullopt,          std::nullopt, FieldId::KonbEnable,
                                                         FieldId::SliderEnable, std::nullopt, FieldId::KeyAssignType};

bool PadsMatch(Pads pads, std::int32_t type) {
    switch (pads) {
    case Pads::Any: return true;
    case Pads::ControlChange: return type == 1;
    case Pads::Note: return type == 2;
    case Pads::Assigned: return type != 0;
    }
    return false;
}

const QString& DashText() {
    static const QString dash = QStringLiteral("---");
    return dash;
}

}  // namespace

void TFormMain::RefreshOverlay(int mode) {
    for (int n = 1; n <= SceneCount; ++n) {
        const std::string_view name = NameOf(document_.Bank[n]);
        const QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        QString caption = text;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));  // no access keys on the buttons
        SceneButton* button = ui_->SceneButtons[static_cast<std::size_t>(n - 1)];
        button->setText(caption);
        // An empty name would leave the button without one.
        const QString spoken =
            text.isEmpty() ? QStringLiteral("Scene %1").arg(n) : QStringLiteral("Scene %1: %2").arg(n).arg(text);
        if (button->accessibleName() != spoken) button->setAccessibleName(spoken);
    }

    const SceneRecord& record = document_.Current();
    ShowPadColours(record);
    for (int g = 0; g < 4; ++g) ui_->GroupLabels[g]->SetCaption(ui_->SelMIDICh->ItemText(record.MIDICh[g]));

    if (mode >= 0 && mode < static_cast<int>(ModeTable.size())) {
        const ModeRow& row = ModeTable[static_cast<std::size_t>(mode)];
        const auto itemsOf = [this](Items items) -> const DropDownList* {
            switch (items) {
            case Items::PadMIDICh: return ui_->SelPadMIDICh;
            case Items::KonbEnable: return ui_->SelKonbEnable;
            case Items::PadAssignType: return ui_->SelPadAssignType;
            case Items::PadBehavior: return ui_->SelPadBehavior;
            case Items::KeyBehavior: return ui_->SelKeyBehavior;
            case Items::None: break;
            }
            return nullptr;
        };
        const auto textOf = [&](const CaptionForm& form, int entry) -> QString {
            const std::int32_t* value = ControlValue(record, entry, form.field);
            switch (form.form) {
            case Form::Dash: break;
            case Form::Fixed: return QString::fromLatin1(form.text.data(), static_cast<qsizetype>(form.text.size()));
            case Form::Item: {
                const QString item = itemsOf(form.items)->ItemText(value ? *value : -1);
                return form.length > 0 ? item.left(form.length) : item;
            }
            case Form::Prefixed:
                return QString::fromLatin1(form.text.data(), static_cast<qsizetype>(form.text.size())) +
                       QLatin1Char('\r') + QString::number(value ? *value : 0);
            case Form::NoteName: return QStringLiteral("Note\r") + NoteText(value ? *value : 0);
            }
            return DashText();
        };

        for (int entry = RangeOfKind(KindKnob).first; entry < ControlListCount; ++entry) {
            const ControlKind kind = KindOfEntry(entry);
            const std::optional<FieldId> onOff = SwitchOf[kind];
            QString text;
            if (onOff && *ControlValue(record, entry, *onOff) == 0) {
                text = DashText();
            } else if (kind == KindPad) {
                const std::int32_t type = *ControlValue(record, entry, FieldId::PadAssignType);
                text = DashText();
                for (const CaptionForm& form : row.pad) {
                    if (form.form != Form::Dash && PadsMatch(form.pads, type)) {
                        text = textOf(form, entry);
                        break;
                    }
                }
            } else {
                text = textOf(kind == KindKnob ? row.knob : kind == KindSlider ? row.slider : row.key, entry);
            }
            ui_->OverlayLabels[static_cast<std::size_t>(entry - 1)]->SetCaption(text);
        }
    }
    ui_->Panel2->update();
}

// The pads on the picture light in their colours in every mode, and the pad
// panel's swatch shows the selected pad's.
void TFormMain::ShowPadColours(const SceneRecord& record) {
    for (std::size_t p = 0; p < ui_->PadLabels.size(); ++p)
        ui_->PadLabels[p]->SetLight(PadLightColour(record.PadCR[p], record.PadCG[p], record.PadCB[p]));
    const std::int32_t* red = ControlValue(record, SelectedEntry(), FieldId::PadCR);
    if (!red || SelectedKind != KindPad) return;
    const std::int32_t green = *ControlValue(record, SelectedEntry(), FieldId::PadCG);
    const std::int32_t blue = *ControlValue(record, SelectedEntry(), FieldId::PadCB);
    ui_->PadColourSwatch->SetColour(PadLightColour(*red, green, blue));
    const QString levels = QStringLiteral("Red %1, green %2, blue %3").arg(*red).arg(green).arg(blue);
    if (ui_->PadColourSwatch->accessibleDescription() != levels) ui_->PadColourSwatch->setAccessibleDescription(levels);
}

void TFormMain::SelDispChange() { RefreshOverlay(ui_->SelDisp->Index()); }

}  // namespace nubi
