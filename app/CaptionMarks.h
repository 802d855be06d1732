#pragma once

#include "scene/MappingCheck.h"
#include "scene/SceneRecord.h"

#include <optional>
#include <vector>

namespace nubi {

class CompareDialog;
struct FormMainUi;

// The outlines and tooltips of the captions: the controls of the current
// scene that differ in an open comparison, and those whose messages clash;
// and the outlines of the scene buttons whose scenes differ.
class CaptionMarks {
public:
    // `comparison` is the open comparison list, or nullptr. True when the
    // bank had changed and was checked again.
    bool Mark(FormMainUi& ui, const SceneDocument& document, CompareDialog* comparison);

    // The check of the bank the last Mark saw.
    const MappingReport& Report() const { return checked_; }

private:
    // Most refreshes follow a selection, not an edit: the bank is checked
    // again only when it changed.
    std::optional<SceneBank> checkedBank_;
    MappingReport checked_;
};

}  // namespace nubi
