#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nubi {

// Reads a whole text as a signed 32-bit integer: leading spaces, one optional
// sign, then decimal digits or hex digits after "$", "x", "X", "0x" or "0X".
// Nothing may follow. Anything else gives nullopt.
std::optional<std::int32_t> ParseInteger(std::string_view text);

inline std::int32_t ParseInteger(std::string_view text, std::int32_t fallback) {
    return ParseInteger(text).value_or(fallback);
}

// The text without blanks and control characters (bytes up to 32) at both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace nubi
