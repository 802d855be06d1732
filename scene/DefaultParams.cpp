/*
 * Reads defaults from key=value lines and spreads them over the scenes of a bank. Value finds the
 * raw text of a key, StoredDefault turns it into a number using the fallback and adjustment of a
 * table row, and LoadDefaultScenes writes that number into the records. Numeric defaults are the
 * same in each scene; the names are looked up per scene.
 */
#include "scene/DefaultParams.h"

#include "scene/IntegerText.h"

#include <string>

namespace nubi {

std::string_view DefaultParams::Value(std::string_view key) const {
    for (const std::string& line : Lines()) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (EqualsIgnoringCase(std::string_view(line).substr(0, equals), key)) {
            // Only the first "=" splits the line, so "A=b=c" gives "b=c" for key "A". The result
            // is a view into the line, not a copy, and must not outlive it.
            return std::string_view(line).substr(equals + 1);
        }
    }
    return {};
}

std::int32_t DefaultParams::SceneDataLen() const {
    return ParseInteger(TrimBlanks(Value("SceneDataLen")), DefaultSceneDataLen);
}

namespace {

struct DefaultsRow {
    FieldId field;
    bool numbered;  // one key per element: "KonbCCNumber1" .. "KonbCCNumber4"
    std::int32_t fallback;
    // Applied to the fallback too: BendSpeed stores 2 for the text "3", and 1 - 1 = 0 when the
    // fallback is used.
    std::int32_t adjust;  // added to the parsed value
};

constexpr DefaultsRow DefaultsTable[] = {
    {FieldId::SceneMIDICh, false, 0, 0},
    {FieldId::PianoKeyCh, false, 0, 0},
    {FieldId::BendSpeed, false, 1, -1},
    {FieldId::KeyTrans, false, 0, 0},
    {FieldId::KeyVelocityCurve, false, 0, 0},
    {FieldId::KeyConstVelocity, false, 0, 0},
    {FieldId::PadVelocityCurve, false, 0, 0},
    {FieldId::PadConstVelocity, false, 0, 0},
    {FieldId::MIDICh, false, 0, 0},
    {FieldId::KonbEnable, false, 0, 0},
    {FieldId::KonbCCNumber, true, 0, 0},
    {FieldId::KonbURValue, false, 0, 0},
    {FieldId::KonbLLValue, false, 0, 0},
    {FieldId::SliderEnable, false, 0, 0},
    {FieldId::SliderCCNumber, true, 0, 0},
    {FieldId::SliderURValue, false, 0, 0},
    {FieldId::SliderLLValue, false, 0, 0},
    {FieldId::PadAssignType, false, 0, 0},
    {FieldId::PadCCNumber, true, 0, 0},
    {FieldId::PadONValue, false, 0, 0},
    {FieldId::PadOFFValue, false, 0, 0},
    {FieldId::PadBehavior, false, 0, 0},
    {FieldId::PadMIDICh, false, 0, 0},
    {FieldId::PadCR, false, 0, 0},
    {FieldId::PadCG, false, 0, 0},
    {FieldId::PadCB, false, 0, 0},
    {FieldId::KeyAssignType, false, 0, 0},
    {FieldId::KeyCCNumber, true, 0, 0},
    {FieldId::KeyONValue, false, 0, 0},
    {FieldId::KeyOFFValue, false, 0, 0},
    {FieldId::KeyBehavior, false, 0, 0},
};
// Stops the build when a field is added without a row here. It compares counts only, not which
// fields the rows name.
static_assert(std::size(DefaultsTable) == SceneFields.size(), "every field has a default");

// The sum is unsigned because signed overflow is undefined; the lowest 32-bit value with an
// adjustment of -1 becomes the highest.
std::int32_t StoredDefault(const DefaultParams& params, const std::string& key, const DefaultsRow& row) {
    // Wraps like the 32-bit integer it is stored in.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ParseInteger(params.Value(key), row.fallback)) +
                                     static_cast<std::uint32_t>(row.adjust));
}

// Tests the letter range directly, so the result does not depend on the locale and bytes outside
// a-z, such as those of UTF-8 sequences, stay as they are.
std::string UpperCaseAsciiLetters(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

void LoadDefaultScenes(SceneBank& bank, const DefaultParams& params) {
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SetName(bank[scene], UpperCaseAsciiLetters(params.Value("SceneName" + std::to_string(scene))));
    }
    for (const DefaultsRow& row : DefaultsTable) {
        const FieldInfo& info = InfoOf(row.field);
        const std::string name(info.name);
        if (row.numbered) {
            for (int element = 0; element < info.count; ++element) {
                // Keys count from 1 and elements from 0: "KonbCCNumber1" fills element 0.
                const std::int32_t value = StoredDefault(params, name + std::to_string(element + 1), row);
                for (int scene = 1; scene <= SceneCount; ++scene) {
                    Elements(bank[scene], row.field)[static_cast<std::size_t>(element)] = value;
                }
            }
        } else {
            // One key serves all elements of the field, so it is looked up once, before the loops.
            const std::int32_t value = StoredDefault(params, name, row);
            for (int scene = 1; scene <= SceneCount; ++scene) {
                for (std::int32_t& element : Elements(bank[scene], row.field)) element = value;
            }
        }
    }
}

}  // namespace nubi
