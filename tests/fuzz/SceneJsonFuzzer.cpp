#include "scene/MappingCheck.h"
#include "scene/SceneJson.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Deep nesting costs a mutated input one byte per level; this reaches the
// depths that overflow a recursive reader: an input "#" N K REST becomes REST
// wrapped in N * 256 containers of the kind K picks, and up to 4 times more
// in a second wrapping of objects.
std::string Expanded(std::string_view input) {
    if (input.size() < 3 || input[0] != '#') return std::string(input);
    const std::size_t levels = static_cast<unsigned char>(input[1]) * std::size_t{256};
    const unsigned kind = static_cast<unsigned char>(input[2]);
    const std::string_view rest = input.substr(3);
    std::string open, close;
    for (std::size_t i = 0; i < levels; ++i) {
        if ((kind >> (i % 8)) & 1) {
            open += "{\"k\":";
            close += '}';
        } else {
            open += '[';
            close += ']';
        }
    }
    std::string text = open + std::string(rest) + std::string(close.rbegin(), close.rend());
    for (unsigned more = kind >> 6; more > 0; --more) text = "{\"scenes\":" + text + "}";
    return text;
}

}  // namespace

// Any text as the JSON form: either problems, each with a message, or a bank
// whose every value is in range and that comes back the same through export.
// Note names as the shipped NotePara.ini has them, so that names are read too.
const nubi::NoteNames& Notes() {
    static const nubi::NoteNames notes = [] {
        const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
        std::string text;
        for (int note = 0; note < 128; ++note) text += names[note % 12] + std::to_string(note / 12 - 1) + "\n";
        return nubi::NoteNames(nubi::LineList::FromText(text));
    }();
    return notes;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Expanded({reinterpret_cast<const char*>(data), size});
    const nubi::JsonImport first = nubi::BankFromJson(text, Notes());
    if (!first.Ok()) {
        for (const nubi::JsonProblem& problem : first.Problems)
            if (problem.Message.empty()) std::abort();
        return 0;
    }
    if (!nubi::CheckMappings(first.Bank).OutOfRangeValues.empty()) std::abort();
    const nubi::JsonImport second = nubi::BankFromJson(nubi::BankToJson(first.Bank, Notes()), Notes());
    if (!second.Ok() || !(second.Bank == first.Bank)) std::abort();
    return 0;
}
