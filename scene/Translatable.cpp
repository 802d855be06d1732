/*
 * Fills placeholders in a single pass over the pattern, so a %1 inside an argument is copied, not
 * replaced.
 */
#include "scene/Translatable.h"

namespace nubi {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string> arguments) {
    const std::string* parts = arguments.begin();
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // With two arguments, %2 takes the second, while %3, %0 and a final % stay as written.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < arguments.size()) {
            text += parts[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace nubi
