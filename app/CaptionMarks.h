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
    // `comparison` is the open comparison list, or nullptr.
    void Mark(FormMainUi& ui, const SceneDocument& document, CompareDialog* comparison);

private:
    // Most refreshes follow a selection, not an edit: the bank is checked
    // again only when it changed.
    std::optional<SceneBank> checkedBank_;
    std::vector<Clash> checkedClashes_;
};

}  // namespace nubi
