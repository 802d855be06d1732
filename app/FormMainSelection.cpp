/*
 * Keeps the selected entry, the current scene, the visible panel and the highlighted caption in
 * step. The list's current row is the selection itself: 0 is the scene-wide settings, and a higher
 * entry owns the caption one place lower in OverlayLabels. SelectEntry only moves the row, so its
 * callers follow it with ControlListClick, which loads the panel and refreshes the picture.
 */
#include "app/TFormMain.h"

#include "app/FormMainUi.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/OverlayCaption.h"
#include "app/widgets/SceneButton.h"

#include <QFrame>
#include <QListWidget>

namespace nubi {
// -1 when the list has no current row.
int TFormMain::SelectedEntry() const { return ui_->ControlList->currentRow(); }

void TFormMain::ControlListClick() {
    // The editors write back what they show; where that corrects a stored
    // value it is no change of the user's, and no undo step.
    const SceneBank before = document_.Bank;
    // Above zero, EditorChanged runs the handlers without recording a step. A count, so that a
    // nested load does not end the outer one.
    ++loadingPanel_;
    LoadSelectedEntry();
    --loadingPanel_;
    if (!(before == document_.Bank)) document_.KeepCorrections(before);
}

void TFormMain::LoadSelectedEntry() {
    const int entry = SelectedEntry();
    if (!RangeOfEntry(entry)) {
        SelectedKind = KindCommon;
        ShowOnlyPanel(nullptr);
    } else {
        // Set before the panel loads, because the editors' handlers can refresh the overlay, which
        // reads it.
        SelectedKind = KindOfEntry(entry);
        ShowOnlyPanel(PanelWidget(SelectedKind));
        // SelectedLabel still points at the last caption, which gives the parked frame its size.
        if (entry == 0)
            SelectedLabel->SetHighlighted(false);
        else
            MoveHighlight(ui_->OverlayLabels[static_cast<std::size_t>(entry - 1)]);
        LoadPanel(SelectedKind, entry);
    }
    FrameCaption(SelectedLabel, entry == 0);
    RefreshOverlay(ui_->SelDisp->Index());
}

void TFormMain::Label31Click(QObject* sender) {
    auto* caption = qobject_cast<OverlayCaption*>(sender);
    if (!caption) return;
    MoveHighlight(caption);
    FrameCaption(caption, false);
    const QString name = caption->objectName();
    // Two digits after five characters give the number: Label45 selects entry 45 - 30 = 15. A name
    // without them counts as 31, entry 1.
    const bool isNumber = name.size() >= 7 && name[5].isDigit() && name[6].isDigit();
    const int number = isNumber ? name.mid(5, 2).toInt() : 31;
    SelectEntry(number - 30);
    ControlListClick();
}

void TFormMain::SceneButton1Click() {
    for (int n = 1; n <= SceneCount; ++n) {
        if (ui_->SceneButtons[static_cast<std::size_t>(n - 1)]->isChecked()) document_.CurrentScene = n;
    }
    SelectEntry(0);
    ControlListClick();
}

// A scene or entry out of range means to stay where one is. The panel reloads even when the place
// is the same, since the record behind it may have changed.
void TFormMain::ShowPlace(const StepPlace& place) {
    if (place.scene >= 1 && place.scene <= SceneCount && place.scene != document_.CurrentScene) {
        document_.CurrentScene = place.scene;
        ui_->SceneButtons[static_cast<std::size_t>(place.scene - 1)]->setChecked(true);
    }
    if (place.entry >= 0 && place.entry != SelectedEntry()) SelectEntry(place.entry);
    ControlListClick();
}

void TFormMain::SelectEntry(int entry) {
    // The program's own moves of the selection load nothing by themselves.
    selectingEntry_ = true;
    // The list sends its row signals before this returns, so the flag covers them.
    ui_->ControlList->setCurrentRow(entry);
    selectingEntry_ = false;
}

void TFormMain::ShowOnlyPanel(const QWidget* panel) {
    // With nullptr no panel matches and all are hidden.
    for (QWidget* each : ui_->Panels()) each->setVisible(each == panel);
}

void TFormMain::MoveHighlight(OverlayCaption* caption) {
    SelectedLabel->SetHighlighted(false);
    SelectedLabel = caption;
    SelectedLabel->SetHighlighted(true);
}

void TFormMain::FrameCaption(const OverlayCaption* caption, bool parked) {
    const QRect around = caption->geometry().adjusted(-1, -1, 1, 1);
    ui_->Panel2->hide();
    // One pixel larger than the caption on each side; parking moves it left, out of the visible
    // area.
    ui_->Panel2->setGeometry(parked ? -100 : around.left(), around.top(), around.width(), around.height());
    ui_->Panel2->show();
}

// The enabling rules read what the lists show, so LoadPanel runs them after filling the editors.
void TFormMain::EnableCommonEditors() {
    UpdateConstVelocityEditors(ui_->SelKeyVelocityCurve->Index(), ui_->SelPadVelocityCurve->Index());
}

void TFormMain::EnableKnobEditors() { UpdateKnobEditors(ui_->SelKonbEnable->Index()); }

void TFormMain::EnablePadEditors() { UpdatePadEditors(ui_->SelPadAssignType->Index()); }

void TFormMain::EnableKeyEditors() { UpdateKeyEditors(ui_->SelKeyAssignType->Index()); }

}  // namespace nubi
