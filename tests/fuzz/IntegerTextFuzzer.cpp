#include "scene/IntegerText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// Any text: no crash, and a number read back from its decimal form is the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = nubi::ParseInteger(text);
    if (value) {
        if (nubi::ParseInteger(std::to_string(*value)) != value) std::abort();
        if (text.find_first_not_of(" +-$xX0123456789abcdefABCDEF") != std::string::npos) std::abort();
    }
    (void)nubi::TrimBlanks(text);
    return 0;
}
