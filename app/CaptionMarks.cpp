/*
 * Refreshes the marks on captions and scene buttons from two sources: the mapping check of the
 * whole bank, cached with a copy of that bank, and the open comparison, recomputed on each call.
 * Every caption and button is set each time, so marks that no longer apply are cleared.
 */
#include "app/CaptionMarks.h"

#include "app/FormMainUi.h"
#include "app/SceneWords.h"
#include "app/widgets/OverlayCaption.h"
#include "app/widgets/SceneButton.h"
#include "app/windows/CompareDialog.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace nubi {

bool CaptionMarks::Mark(FormMainUi& ui, const SceneDocument& document, CompareDialog* comparison) {
    const int scene = document.CurrentScene;
    std::array<QStringList, OverlayLabelCount> clashes;
    const bool changed = !checkedBank_ || !(*checkedBank_ == document.Bank);
    if (changed) {
        checkedBank_ = document.Bank;
        checked_ = CheckMappings(document.Bank);
    }
    for (const Clash& clash : checked_.Clashes) {
        if (clash.Scene != scene) continue;
        // List entries count from 1, so entry 1 lands in slot 0; entries beyond the overlay
        // captions are skipped.
        for (const int entry : clash.ListIndexes)
            if (entry >= 1 && entry <= OverlayLabelCount)
                clashes[static_cast<std::size_t>(entry - 1)] << QString::fromStdString(ClashText(clash, SceneWordUtf8));
    }
    std::vector<int> differing;
    if (comparison) {
        comparison->Recompute();
        differing = comparison->DifferingEntries(scene);
    }
    for (int n = 1; n <= SceneCount; ++n) {
        const bool differs = comparison && !comparison->DifferingEntries(n).empty();
        ui.SceneButtons[static_cast<std::size_t>(n - 1)]->SetDiffers(differs);
    }
    for (int entry = 1; entry <= OverlayLabelCount; ++entry) {
        OverlayCaption* caption = ui.OverlayLabels[static_cast<std::size_t>(entry - 1)];
        const QStringList& texts = clashes[static_cast<std::size_t>(entry - 1)];
        // binary_search relies on DifferingEntries giving its entries in ascending order; with no
        // comparison the list is empty and no caption is marked as differing.
        caption->SetMarks(std::binary_search(differing.begin(), differing.end(), entry), !texts.isEmpty());
        const QString tip = texts.join(QLatin1Char('\n'));
        if (caption->toolTip() != tip) caption->setToolTip(tip);
    }
    return changed;
}

}  // namespace nubi
