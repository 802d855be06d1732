/*
 * Gives the selected pad a colour, either from the palette or from a colour dialog. Both ways end
 * in SetPadColour, which takes levels as the record stores them; the dialog works in screen
 * colours, so its path converts with PadLightColour and back with PadLevels.
 */
#include "app/TFormMain.h"

#include "app/FormMainParts.h"
#include "app/FormMainUi.h"
#include "app/SceneWords.h"
#include "scene/ControlMap.h"

#include <QCoreApplication>

namespace nubi {

void TFormMain::PadColourPaletteClick(int red, int green, int blue) { SetPadColour({red, green, blue}); }

void TFormMain::PadColourChooseClick() {
    const int entry = SelectedEntry();
    // An entry without colour levels opens no dialog; the red level stands for all three.
    if (!ControlValue(document_.Current(), entry, FieldId::PadCR)) return;
    const SceneRecord& record = document_.Current();
    const QColor current =
        PadLightColour(*ControlValue(record, entry, FieldId::PadCR), *ControlValue(record, entry, FieldId::PadCG),
                       *ControlValue(record, entry, FieldId::PadCB));
    const QColor chosen = prompts_.ChooseColour(
        this, QCoreApplication::translate("nubi::FormMainPadColours", "%1 Colour").arg(EntryWord(entry)), current);
    // An invalid colour, which is how Qt's colour dialog reports a cancel, changes nothing.
    if (chosen.isValid()) SetPadColour(PadLevels(chosen));
}

// The three levels are one change: one undo puts the colour back.
void TFormMain::SetPadColour(const std::array<int, 3>& levels) {
    const int entry = SelectedEntry();
    if (!ControlValue(document_.Current(), entry, FieldId::PadCR)) return;
    history_.EndTyping();
    history_.Record(QCoreApplication::translate("nubi::FormMainPadColours", "%1 Colour").arg(EntryWord(entry)),
                    [&] {
                        SceneRecord& record = document_.Current();
                        *ControlValue(record, entry, FieldId::PadCR) = levels[0];
                        *ControlValue(record, entry, FieldId::PadCG) = levels[1];
                        *ControlValue(record, entry, FieldId::PadCB) = levels[2];
                        // Reloads the swatch and the pad lights inside the recorded change, so
                        // whatever the editors write back falls within it too.
                        ControlListClick();
                    },
                    {document_.CurrentScene, entry});
    ShowDocumentState();
}

}  // namespace nubi
