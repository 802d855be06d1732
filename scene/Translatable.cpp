#include "scene/Translatable.h"

#include <vector>

namespace nubi {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> parts(arguments);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < parts.size()) {
            text += parts[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace nubi
