#pragma once

// The way tests and benchmarks reach into a TFormMain: its widgets, its
// selection state and the handlers a test drives without a widget event.

#include "app/FormMainUi.h"
#include "app/TFormMain.h"
#include "app/commands/Comparison.h"
#include "app/commands/DeviceCommands.h"
#include "app/commands/DeviceFollow.h"
#include "app/commands/SceneCommands.h"
// The widgets' own headers, so that what Ui() hands out can be used.
#include "app/widgets/DropDownList.h"
#include "app/widgets/NumberField.h"
#include "app/widgets/OverlayCaption.h"
#include "app/widgets/SceneButton.h"
#include "app/widgets/SpinButton.h"
#include "app/widgets/TextField.h"

namespace nubi {

class FormMainProbe {
public:
    explicit FormMainProbe(TFormMain& form) : form_(form) {}

    FormMainUi& Ui() const { return *form_.ui_; }

    ControlKind SelectedKind() const { return form_.SelectedKind; }
    OverlayCaption* SelectedLabel() const { return form_.SelectedLabel; }

    FileCommands& Files() const { return form_.files_; }
    ControlClipboard& Clipboard() const { return form_.clipboard_; }
    DeviceCommands& Devices() const { return form_.Devices(); }
    CompareDialog* Comparison() const { return form_.comparison_->OpenList(); }
    void ShowComparison(SceneBank file) const { form_.comparison_->Show(std::move(file), CompareDialog::Other::File); }
    const std::optional<SceneRecord>& SceneClipboard() const { return form_.scenes_->Copied(); }
    DeviceFollow& Follow() const { return *form_.follow_; }

    void Label31Click(QObject* sender) const { form_.Label31Click(sender); }
    void SelKonbEnableChange() const { form_.SelKonbEnableChange(); }

private:
    TFormMain& form_;
};

inline FormMainProbe Probe(TFormMain& form) { return FormMainProbe(form); }
inline FormMainUi& Ui(TFormMain& form) { return FormMainProbe(form).Ui(); }

}  // namespace nubi
