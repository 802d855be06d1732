/*
 * Feeds one fuzzer input as lines to both the scene defaults and the note names, and aborts when a
 * line keeps its end, a scene name outgrows its capacity or a lookup contradicts the lines.
 */
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/NoteNames.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any bytes as DefPara.ini and NotePara.ini: no crash, and the lookups agree
// with the lines they were read from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nubi::LineList lines = nubi::LineList::FromText(text);
    for (const std::string& line : lines.Lines()) {
        if (line.find_first_of("\r\n") != std::string::npos) std::abort();
    }

    const nubi::DefaultParams params(lines);
    nubi::SceneBank bank;
    nubi::LoadDefaultScenes(bank, params);
    for (int scene = 1; scene <= nubi::SceneCount; ++scene) {
        if (bank[scene].NameLength > nubi::SceneNameCapacity) std::abort();
    }
    (void)params.SceneDataLen();

    const nubi::NoteNames notes(lines);
    for (int n = 0; n < notes.Count() && n < 256; ++n) {
        // Equal names resolve to the first of them, so a repeat at n may give a smaller number,
        // but not a larger one or -1.
        const int found = notes.NumberOf(*notes.NameOf(n));
        if (found < 0 || found > n) std::abort();
    }
    if (!lines.Lines().empty()) {
        const std::string& first = lines.Lines().front();
        // The first line can be checked without looking at the rest, since the first of several
        // equal keys wins.
        const std::size_t equals = first.find('=');
        if (equals != std::string::npos &&
            params.Value(first.substr(0, equals)) != std::string_view(first).substr(equals + 1)) {
            std::abort();
        }
    }
    return 0;
}
