#pragma once

#include "scene/SceneRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nubi {

// The readable form of a scene file. Every record field under its record
// name, grouped by control as the control list groups them:
//
//   {"format": "nubi-scenes", "version": 1, "scenes": [  // scenes 1..4
//     {"name": "SCENE1",              // the name as text, 8-bit characters
//      "nameBytes": [83, 67, ...],    // all 12 bytes of the name area
//      "alignment": [0, 0, 0],        // the record's three spare bytes
//      "common": {"SceneMIDICh": 0, "PianoKeyCh": 16, ...},
//      "groups": [{"MIDICh": 16}, ...],          // 4
//      "knobs": [{"KonbEnable": 1, "KonbCCNumber": 74, ...}, ...],  // 4
//      "sliders": [...], "pads": [...], "keys": [...]}, ...]}     // 4, 8, 25
//
// Values are stored values: list positions from 0 (16 is "Global"),
// BendSpeed is the speed minus 1, KeyTrans the transposition plus 13.
// The name's characters are written over the start of "nameBytes", so a
// changed name needs no change there; "nameBytes" and "alignment" may be
// left out (zero bytes).
constexpr std::string_view JsonFormatName = "nubi-scenes";
constexpr int JsonFormatVersion = 1;

std::string BankToJson(const SceneBank& bank);

// One thing wrong in a JSON text, at a JSON path such as
// "scenes[1].knobs[2].KonbCCNumber" (arrays counted from 0).
struct JsonProblem {
    std::string Path;
    std::string Message;
};

struct JsonImport {
    SceneBank Bank;  // meaningful only when Problems is empty
    std::vector<JsonProblem> Problems;
    bool Ok() const { return Problems.empty(); }
};

// Arrays and objects nested deeper than this are refused before they are
// built: the form nests five (document, scenes, a scene, a control list, a
// control), so one spare level and no parser stack in danger.
constexpr int JsonDepthLimit = 6;

// Reads the JSON form; every value must have its type and lie in the range
// its editor offers. All problems found are reported, not only the first.
// UTF-8 only: UTF-16 and UTF-32 text is named as such; a key that appears
// twice in one object is a problem at its path, as is nesting beyond
// JsonDepthLimit.
JsonImport BankFromJson(std::string_view text);

// The scenes of a JSON form file that holds one to four of them: a library
// keeps a single scene as a file of its own.
struct JsonScenesImport {
    std::vector<SceneRecord> Scenes;  // meaningful only when Problems is empty
    std::vector<JsonProblem> Problems;
    bool Ok() const { return Problems.empty(); }
};
JsonScenesImport ScenesFromJson(std::string_view text);
std::string ScenesToJson(std::span<const SceneRecord> scenes);

// "scenes[1].knobs[2].KonbCCNumber: 200 is outside 0..127"
std::string ProblemText(const JsonProblem& problem);

}  // namespace nubi
