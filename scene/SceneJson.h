#pragma once

#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nubi {

// The readable form of a scene file, grouped by control as the control list
// groups them, every setting under its record name:
//
//   {"format": "nubi-scenes", "version": 2, "scenes": [  // scenes 1..4
//     {"name": "LIVE1",
//      "common": {"SceneMIDICh": 1, "PianoKeyCh": "Global", "BendSpeed": 2, "KeyTrans": 0, ...},
//      "groups": [{"control": "Group Common-1", "MIDICh": "Global"}, ...],           // 4
//      "knobs": [{"control": "Knob-1", "KonbEnable": "Enable", "KonbCCNumber": 74, ...}, ...],  // 4
//      "sliders": [...], "pads": [...], "keys": [...]}, ...]}                         // 4, 8, 25
//
// Version 2 writes each value as the panels show it: channels 1..16 or
// "Global", list settings by their item text, BendSpeed and KeyTrans as
// shown, a Note pad's number by its note name (a number is read too).
// Version 1, still read, held the stored values: list positions from 0,
// BendSpeed minus 1, KeyTrans plus 13, and no "control" labels.
//
// The name is text of 8-bit characters. "nameBytes" (all 12 bytes of the
// name area) and "nameLength" appear only where the area holds more than
// the name followed by zeros; "alignment" only where it is not zero. On
// reading, a "name" that is the name "nameBytes" holds keeps those bytes
// exactly; any other name (or no "nameBytes") gives the name followed by
// zeros, as a rename in the editor does.
constexpr std::string_view JsonFormatName = "nubi-scenes";
constexpr int JsonFormatVersion = 2;  // written
constexpr int JsonOldestVersion = 1;  // still read

// Note names are those of NotePara.ini; without them a Note pad's number is
// written as a number.
std::string BankToJson(const SceneBank& bank, const NoteNames& notes = {});

// One thing wrong in a JSON text, at a JSON path such as
// "scenes[1].knobs[2].KonbCCNumber" (arrays counted from 0).
struct JsonProblem {
    std::string Path;
    std::string Message;
    // A value of the right kind that its editor does not offer (a number out
    // of range, an unknown item text or note name); the bank holds the
    // stored number where there is one.
    bool ValueOnly = false;
};

struct JsonImport {
    SceneBank Bank;  // meaningful when Problems is empty or ValueOnly()
    std::vector<JsonProblem> Problems;
    bool Ok() const { return Problems.empty(); }
    bool ValueOnly() const;  // every problem, if any, is ValueOnly
};

// Arrays and objects nested deeper than this are refused before they are
// built: the form nests five (document, scenes, a scene, a control list, a
// control), so one spare level and no parser stack in danger.
constexpr int JsonDepthLimit = 6;

// Reads either version; every value must have its type and lie in the range
// its editor offers. All problems found are reported, not only the first.
// UTF-8 only: UTF-16 and UTF-32 text is named as such; a key that appears
// twice in one object is a problem at its path, as is nesting beyond
// JsonDepthLimit.
JsonImport BankFromJson(std::string_view text, const NoteNames& notes = {});

// The scenes of a JSON form file that holds one to four of them: a library
// keeps a single scene as a file of its own.
struct JsonScenesImport {
    std::vector<SceneRecord> Scenes;  // meaningful only when Problems is empty
    std::vector<JsonProblem> Problems;
    bool Ok() const { return Problems.empty(); }
};
JsonScenesImport ScenesFromJson(std::string_view text, const NoteNames& notes = {});
std::string ScenesToJson(std::span<const SceneRecord> scenes, const NoteNames& notes = {});

// "scenes[1].knobs[2].KonbCCNumber: 200 is outside 0..127"
std::string ProblemText(const JsonProblem& problem);

// A JSON Schema (draft 2020-12) of what version 2 may hold.
std::string JsonSchema();

}  // namespace nubi
