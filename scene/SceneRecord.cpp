/*
 * Gives access to a scene's integer fields by FieldId, converts scenes to and from their byte
 * image, and handles the name area. Elements is the base: ToImage, FromImage and KeepCorrections
 * walk SceneFields and reach the values through it, so the order of that list fixes the byte
 * layout. Name handling works on NameLength together with the 12-byte area. Nothing here checks a
 * value against its editor's range.
 */
#include "scene/SceneRecord.h"

#include <algorithm>
#include <cstring>

namespace nubi {
namespace {

// Two overloads, because FieldStorage makes a field of count 1 a plain integer and not an array;
// the macro in Elements can then treat both alike.
std::span<std::int32_t> AsSpan(std::int32_t& single) { return {&single, 1}; }
template <std::size_t N>
std::span<std::int32_t> AsSpan(std::array<std::int32_t, N>& array) {
    return array;
}

void PutLittleEndian(std::uint8_t* out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetLittleEndian(const std::uint8_t* in) {
    std::uint32_t bits = 0;
    // Each byte is widened to unsigned before the shift, since shifting a byte of 0x80 or more by
    // 24 would not fit a signed int. Bytes D4 03 00 00 give 0x3D4, which is 980.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// One length byte, 12 name bytes and 3 alignment bytes; the 241 integers after them end at 16 +
// 241 * 4 = 980.
constexpr std::size_t NameAreaSize = 16;

}  // namespace

std::span<std::int32_t> Elements(SceneRecord& record, FieldId id) {
    switch (id) {
#define NUBI_FIELD_CASE(name, count) \
    case FieldId::name: return AsSpan(record.name);
        NUBI_SCENE_FIELDS(NUBI_FIELD_CASE)
#undef NUBI_FIELD_CASE
    }
    return {};
}

std::span<const std::int32_t> Elements(const SceneRecord& record, FieldId id) {
    // The cast only serves to share the switch: nothing is written, and the result turns into a
    // read-only span on return.
    return Elements(const_cast<SceneRecord&>(record), id);
}

std::string_view NameOf(const SceneRecord& record) {
    // The length byte can hold up to 255, so it is capped to keep the view inside the area. The
    // view points into the record and follows later changes to it.
    const std::size_t length = std::min<std::size_t>(record.NameLength, SceneNameCapacity);
    return {record.SceneName.data(), length};
}

void SetName(SceneRecord& record, std::string_view name) {
    const std::string_view kept = name.substr(0, SceneNameCapacity);
    // The same name again (a panel load writes back what it shows) keeps the
    // area as it stands, so bytes a file brought behind the name survive.
    if (kept == NameOf(record)) return;
    record.NameLength = static_cast<std::uint8_t>(kept.size());
    // Clearing comes before copying, so `name` must not be a view of part of this same area.
    record.SceneName.fill('\0');
    std::copy(kept.begin(), kept.end(), record.SceneName.begin());
}

std::size_t NameLengthOf(std::span<const char, SceneNameCapacity> bytes) {
    // Without a zero byte, find returns the end and the length is the full 12.
    return static_cast<std::size_t>(std::find(bytes.begin(), bytes.end(), '\0') - bytes.begin());
}

RecordImage ToImage(const SceneRecord& record) {
    RecordImage image{};
    image[0] = record.NameLength;
    std::memcpy(&image[1], record.SceneName.data(), SceneNameCapacity);
    std::memcpy(&image[13], record.Alignment.data(), record.Alignment.size());
    std::size_t offset = NameAreaSize;
    for (const FieldInfo& field : SceneFields) {
        for (std::int32_t value : Elements(record, field.id)) {
            PutLittleEndian(&image[offset], value);
            offset += 4;
        }
    }
    return image;
}

SceneRecord FromImage(std::span<const std::uint8_t, SceneRecordSize> image) {
    SceneRecord record;
    record.NameLength = image[0];
    std::memcpy(record.SceneName.data(), &image[1], SceneNameCapacity);
    std::memcpy(record.Alignment.data(), &image[13], record.Alignment.size());
    std::size_t offset = NameAreaSize;
    for (const FieldInfo& field : SceneFields) {
        for (std::int32_t& value : Elements(record, field.id)) {
            value = GetLittleEndian(&image[offset]);
            offset += 4;
        }
    }
    return record;
}

namespace {

template <class T>
void KeepCorrected(T& saved, const T& before, const T& now) {
    // Example: a file brought 200 and the editor clamps it to 127. If saved is still 200 it
    // becomes 127, so no change shows; if saved is 64, the user's edit stands and 64 stays.
    if (saved == before && !(before == now)) saved = now;
}

}  // namespace

void SceneDocument::KeepCorrections(const SceneBank& before) {
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const SceneRecord& old = before[scene];
        const SceneRecord& now = Bank[scene];
        if (old == now) continue;
        SceneRecord& saved = Saved[scene];
        KeepCorrected(saved.NameLength, old.NameLength, now.NameLength);
        for (std::size_t i = 0; i < saved.SceneName.size(); ++i)
            KeepCorrected(saved.SceneName[i], old.SceneName[i], now.SceneName[i]);
        KeepCorrected(saved.Alignment, old.Alignment, now.Alignment);
        for (const FieldInfo& field : SceneFields) {
            const std::span<std::int32_t> kept = Elements(saved, field.id);
            const std::span<const std::int32_t> was = Elements(old, field.id);
            const std::span<const std::int32_t> is = Elements(now, field.id);
            // Compared element by element, so a correction to one knob leaves an unsaved edit of
            // another knob visible.
            for (std::size_t i = 0; i < kept.size(); ++i) KeepCorrected(kept[i], was[i], is[i]);
        }
    }
}

}  // namespace nubi
