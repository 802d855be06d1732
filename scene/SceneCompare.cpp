/*
 * Compares two scene banks setting by setting and can reduce a bank to the form the device
 * returns. CompareBanks decides on the stored numbers and uses the shown texts just to fill the
 * rows, so two different numbers give a row even if they read alike.
 */
#include "scene/SceneCompare.h"

#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"

#include <cstdio>

namespace nubi {
namespace {

std::string NameBytes(const SceneRecord& record) {
    std::string text;
    for (const char c : record.SceneName) {
        char hex[4];
        // Without the unsigned cast a negative char would be widened with its sign, and C4 would
        // print as FFFFFFC4, cut short by the buffer.
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(c));
        if (!text.empty()) text += ' ';
        text += hex;
    }
    return text;
}

void CompareNames(int scene, const SceneRecord& a, const SceneRecord& b, std::vector<Difference>& rows) {
    if (NameOf(a) != NameOf(b)) {
        rows.push_back({scene, 0, std::nullopt, "Common", std::string(SceneNameCaption), QuotedName(NameOf(a)),
                        QuotedName(NameOf(b))});
    } else if (a.SceneName != b.SceneName) {
        rows.push_back({scene, 0, std::nullopt, "Common", std::string(NameBytesCaption), NameBytes(a), NameBytes(b)});
    }
}

}  // namespace

std::vector<Difference> CompareBanks(const SceneBank& a, const SceneBank& b, const NoteNames& notes) {
    std::vector<Difference> rows;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const SceneRecord& ra = a[scene];
        const SceneRecord& rb = b[scene];
        CompareNames(scene, ra, rb, rows);
        for (int entry = 0; entry < ControlListCount; ++entry) {
            for (const FieldId field : RangeOfEntry(entry)->fields) {
                const std::int32_t* va = ControlValue(ra, entry, field);
                const std::int32_t* vb = ControlValue(rb, entry, field);
                // A pad number reads differently once the type differs, but
                // only the stored number decides whether it is a difference.
                if (*va == *vb) continue;
                rows.push_back({scene, entry, field, EntryText(entry), std::string(SettingOf(field).Caption),
                                ShownValue(ra, entry, field, notes), ShownValue(rb, entry, field, notes)});
            }
        }
    }
    return rows;
}

// Works on a copy; `bank` stays as it is.
SceneBank AsDeviceHoldsIt(const SceneBank& bank) {
    SceneBank held = bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& record = held[scene];
        record.NameLength = SceneNameCapacity;
        // Keeping the low 8 bits turns 300 into 44 and -1 into 255, so a value outside 0..255 will
        // differ from the original in CompareBanks.
        for (const FieldInfo& info : SceneFields)
            for (std::int32_t& value : Elements(record, info.id)) value = static_cast<std::uint8_t>(value);
    }
    return held;
}

}  // namespace nubi
