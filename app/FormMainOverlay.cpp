/*
 * Brings the picture of the device up to date with the document: scene names on the buttons,
 * captions in the chosen display mode, and pad colours. RefreshOverlay is run after edits,
 * selections and mode changes alike, and goes over everything instead of tracking what changed.
 * Names come from the whole bank, captions and colours from the current scene.
 */
#include "app/TFormMain.h"

#include "app/FormMainParts.h"
#include "app/FormMainUi.h"
#include "app/SceneWords.h"
#include "app/widgets/ColourSwatch.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/OverlayCaption.h"
#include "app/widgets/SceneButton.h"
#include "scene/CaptionText.h"

#include <QCoreApplication>
#include <QFrame>

#include <optional>
#include <string>
#include <string_view>

namespace nubi {

void TFormMain::RefreshOverlay(int mode) {
    for (int n = 1; n <= SceneCount; ++n) {
        // Scenes count from 1 in the bank, buttons from 0 in their array.
        const std::string_view name = NameOf(document_.Bank[n]);
        const QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        QString caption = text;
        // R&B is set as R&&B and drawn as R&B; the spoken name keeps the single sign.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));  // no access keys on the buttons
        SceneButton* button = ui_->SceneButtons[static_cast<std::size_t>(n - 1)];
        button->setText(caption);
        // An empty name would leave the button without one.
        const QString spoken =
            text.isEmpty() ? QCoreApplication::translate("nubi::FormMainOverlay", "Scene %1").arg(n)
                           : QCoreApplication::translate("nubi::FormMainOverlay", "Scene %1: %2").arg(n).arg(text);
        // Set only when it differs, so that a refresh does not announce an unchanged name to
        // screen readers.
        if (button->accessibleName() != spoken) button->setAccessibleName(spoken);
    }

    const SceneRecord& record = document_.Current();
    ShowPadColours(record);
    // Entry 0, the scene-wide settings, has no caption, so entry 1 uses label 0. A label keeps its
    // words when CaptionText returns nothing.
    for (int entry = RangeOfKind(KindGroup).first; entry < ControlListCount; ++entry) {
        if (const std::optional<std::string> text = CaptionText(record, entry, mode, notes_))
            ui_->OverlayLabels[static_cast<std::size_t>(entry - 1)]->SetCaption(CaptionWords(*text));
    }
    MarkCaptions();
    ui_->Panel2->update();
}

// The pads on the picture light in their colours in every mode, and the pad
// panel's swatch shows the selected pad's.
void TFormMain::ShowPadColours(const SceneRecord& record) {
    for (std::size_t p = 0; p < ui_->PadLabels.size(); ++p)
        ui_->PadLabels[p]->SetLight(PadLightColour(record.PadCR[p], record.PadCG[p], record.PadCB[p]));
    const std::int32_t* red = ControlValue(record, SelectedEntry(), FieldId::PadCR);
    // Without a selected pad the swatch keeps its last colour. An entry with a red level has green
    // and blue too, so those are read without a test.
    if (!red || SelectedKind != KindPad) return;
    const std::int32_t green = *ControlValue(record, SelectedEntry(), FieldId::PadCG);
    const std::int32_t blue = *ControlValue(record, SelectedEntry(), FieldId::PadCB);
    ui_->PadColourSwatch->SetColour(PadLightColour(*red, green, blue));
    const QString levels = QCoreApplication::translate("nubi::FormMainOverlay", "Red %1, green %2, blue %3")
                               .arg(*red)
                               .arg(green)
                               .arg(blue);
    if (ui_->PadColourSwatch->accessibleDescription() != levels) ui_->PadColourSwatch->setAccessibleDescription(levels);
}

void TFormMain::SelDispChange() { RefreshOverlay(ui_->SelDisp->Index()); }

}  // namespace nubi
