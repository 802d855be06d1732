#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace nubi {

// Every integer field of a scene, in record order, with its element count.
// The names double as the keys of DefPara.ini.
#define NUBI_SCENE_FIELDS(X) \
    X(SceneMIDICh, 1)        \
    X(PianoKeyCh, 1)         \
    X(BendSpeed, 1)          \
    X(KeyTrans, 1)           \
    X(KeyVelocityCurve, 1)   \
    X(KeyConstVelocity, 1)   \
    X(PadVelocityCurve, 1)   \
    X(PadConstVelocity, 1)   \
    X(MIDICh, 4)             \
    X(KonbEnable, 4)         \
    X(KonbCCNumber, 4)       \
    X(KonbURValue, 4)        \
    X(KonbLLValue, 4)        \
    X(SliderEnable, 4)       \
    X(SliderCCNumber, 4)     \
    X(SliderURValue, 4)      \
    X(SliderLLValue, 4)      \
    X(KeyAssignType, 25)     \
    X(KeyCCNumber, 25)       \
    X(KeyONValue, 25)        \
    X(KeyOFFValue, 25)       \
    X(KeyBehavior, 25)       \
    X(PadAssignType, 8)      \
    X(PadCCNumber, 8)        \
    X(PadONValue, 8)         \
    X(PadOFFValue, 8)        \
    X(PadBehavior, 8)        \
    X(PadMIDICh, 8)          \
    X(PadCR, 8)              \
    X(PadCG, 8)              \
    X(PadCB, 8)

namespace detail {
template <int N>
struct FieldStorage {
    using type = std::array<std::int32_t, N>;
};
template <>
struct FieldStorage<1> {
    using type = std::int32_t;
};
}  // namespace detail

constexpr int SceneNameCapacity = 12;

// One scene exactly as it lies in a scene file: the same 980 bytes in memory
// and on disk (little-endian integers).
struct SceneRecord {
    std::uint8_t NameLength = 0;
    std::array<char, SceneNameCapacity> SceneName{};
    std::array<std::uint8_t, 3> Alignment{};
#define NUBI_DECLARE_FIELD(name, count) detail::FieldStorage<count>::type name{};
    NUBI_SCENE_FIELDS(NUBI_DECLARE_FIELD)
#undef NUBI_DECLARE_FIELD

    bool operator==(const SceneRecord&) const = default;
};

constexpr std::size_t SceneRecordSize = 980;
constexpr std::size_t SceneIntegerCount = 241;

static_assert(sizeof(SceneRecord) == SceneRecordSize);
static_assert(offsetof(SceneRecord, NameLength) == 0);
static_assert(offsetof(SceneRecord, SceneName) == 1);
static_assert(offsetof(SceneRecord, Alignment) == 13);
static_assert(offsetof(SceneRecord, SceneMIDICh) == 16);
static_assert(offsetof(SceneRecord, PianoKeyCh) == 20);
static_assert(offsetof(SceneRecord, BendSpeed) == 24);
static_assert(offsetof(SceneRecord, KeyTrans) == 28);
static_assert(offsetof(SceneRecord, KeyVelocityCurve) == 32);
static_assert(offsetof(SceneRecord, KeyConstVelocity) == 36);
static_assert(offsetof(SceneRecord, PadVelocityCurve) == 40);
static_assert(offsetof(SceneRecord, PadConstVelocity) == 44);
static_assert(offsetof(SceneRecord, MIDICh) == 48);
static_assert(offsetof(SceneRecord, KonbEnable) == 64);
static_assert(offsetof(SceneRecord, KonbCCNumber) == 80);
static_assert(offsetof(SceneRecord, KonbURValue) == 96);
static_assert(offsetof(SceneRecord, KonbLLValue) == 112);
static_assert(offsetof(SceneRecord, SliderEnable) == 128);
static_assert(offsetof(SceneRecord, SliderCCNumber) == 144);
static_assert(offsetof(SceneRecord, SliderURValue) == 160);
static_assert(offsetof(SceneRecord, SliderLLValue) == 176);
static_assert(offsetof(SceneRecord, KeyAssignType) == 192);
static_assert(offsetof(SceneRecord, KeyCCNumber) == 292);
static_assert(offsetof(SceneRecord, KeyONValue) == 392);
static_assert(offsetof(SceneRecord, KeyOFFValue) == 492);
static_assert(offsetof(SceneRecord, KeyBehavior) == 592);
static_assert(offsetof(SceneRecord, PadAssignType) == 692);
static_assert(offsetof(SceneRecord, PadCCNumber) == 724);
static_assert(offsetof(SceneRecord, PadONValue) == 756);
static_assert(offsetof(SceneRecord, PadOFFValue) == 788);
static_assert(offsetof(SceneRecord, PadBehavior) == 820);
static_assert(offsetof(SceneRecord, PadMIDICh) == 852);
static_assert(offsetof(SceneRecord, PadCR) == 884);
static_assert(offsetof(SceneRecord, PadCG) == 916);
static_assert(offsetof(SceneRecord, PadCB) == 948);

enum class FieldId {
#define NUBI_FIELD_ID(name, count) name,
    NUBI_SCENE_FIELDS(NUBI_FIELD_ID)
#undef NUBI_FIELD_ID
};

struct FieldInfo {
    FieldId id;
    std::string_view name;
    int count;
};

constexpr std::array<FieldInfo, 31> SceneFields{{
#define NUBI_FIELD_INFO(name, count) {FieldId::name, #name, count},
    NUBI_SCENE_FIELDS(NUBI_FIELD_INFO)
#undef NUBI_FIELD_INFO
}};

constexpr const FieldInfo& InfoOf(FieldId id) { return SceneFields[static_cast<std::size_t>(id)]; }

// The elements of one field, element 0 first; a single field has one element.
std::span<std::int32_t> Elements(SceneRecord& record, FieldId id);
std::span<const std::int32_t> Elements(const SceneRecord& record, FieldId id);

// The name as the editor shows it: the first NameLength characters, at most 12.
std::string_view NameOf(const SceneRecord& record);

// Stores the length and the first 12 characters of `name` and clears the rest
// of the 12-byte area, so that no letters of an older name go out behind it.
// Giving the name the record already holds changes nothing.
void SetName(SceneRecord& record, std::string_view name);

// The length a name of these 12 bytes has: the bytes before the first zero.
std::size_t NameLengthOf(std::span<const char, SceneNameCapacity> bytes);

using RecordImage = std::array<std::uint8_t, SceneRecordSize>;

// The record's 980-byte image, integers little-endian whatever the host.
RecordImage ToImage(const SceneRecord& record);
SceneRecord FromImage(std::span<const std::uint8_t, SceneRecordSize> image);

constexpr int SceneCount = 4;

// The four scenes, addressed by scene number 1..4.
class SceneBank {
public:
    SceneRecord& operator[](int scene) { return records_.at(static_cast<std::size_t>(scene - 1)); }
    const SceneRecord& operator[](int scene) const { return records_.at(static_cast<std::size_t>(scene - 1)); }
    bool operator==(const SceneBank&) const = default;

private:
    std::array<SceneRecord, SceneCount> records_{};
};

// The document the editor works on.
struct SceneDocument {
    SceneBank Bank;
    int CurrentScene = 1;
    // The bank as it was when last dealt with: at start-up, New, Open, Save,
    // Save as and a completed Read.
    SceneBank Saved;

    SceneRecord& Current() { return Bank[CurrentScene]; }
    const SceneRecord& Current() const { return Bank[CurrentScene]; }

    // Unsaved changes: the bank differs from what was last dealt with, so
    // undoing back to that point clears it.
    bool Modified() const { return !(Bank == Saved); }
    void MarkSaved() { Saved = Bank; }

    // Takes into Saved what changed since `before` wherever Saved still held
    // the `before` value: an editor that corrects a value as it shows it
    // (a number clamped to its range) is not a change of the user's, while a
    // value the user had already changed stays a change.
    void KeepCorrections(const SceneBank& before);
};

}  // namespace nubi
