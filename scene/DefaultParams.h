#pragma once

#include "scene/LineList.h"
#include "scene/SceneRecord.h"

#include <cstdint>
#include <string_view>

namespace nubi {

// DefPara.ini: key=value lines.
class DefaultParams : public LineList {
public:
    using LineList::LineList;
    DefaultParams(LineList lines) : LineList(std::move(lines)) {}

    // The text after the first "=" of the first line whose text before that
    // "=" equals `key` ignoring case; empty when no line matches.
    std::string_view Value(std::string_view key) const;

    // "SceneDataLen", trimmed of blanks and control characters; 1012 otherwise.
    std::int32_t SceneDataLen() const;
};

constexpr std::int32_t DefaultSceneDataLen = 1012;

// Fills all four scenes from the defaults, as the key table says.
void LoadDefaultScenes(SceneBank& bank, const DefaultParams& params);

}  // namespace nubi
