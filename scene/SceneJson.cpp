/*
 * Turns scene records into JSON text and back, and builds a JSON Schema for the same form. Writing
 * makes an ordered tree from each record and prints it; reading parses the text under a watch that
 * knows the path of each value, then walks the tree into a bank and gathers problems along the
 * way. Both directions and the schema run over ControlMap and the settings of its fields, and they
 * share the item lists and shown offsets, so a change to one of these touches all three. The
 * version has to be read before the scenes, because from version 2 on values are the shown ones,
 * while before that they are the stored numbers.
 */
#include "scene/SceneJson.h"

#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <span>

namespace nubi {
namespace {

using Json = nlohmann::ordered_json;

// The JSON key of each run of the control map, in ControlMap order.
constexpr std::array<std::string_view, 6> GroupKeys{"common", "groups", "knobs", "sliders", "pads", "keys"};
// Only the count is checked here. The order has to be kept by hand, since writing, reading and the
// schema all pair GroupKeys[group] with ControlMap[group].
static_assert(GroupKeys.size() == ControlMap.size());

// Name bytes are 8-bit characters: each becomes the code point of the same
// number, so any byte survives the trip through UTF-8 text.
std::string NameToUtf8(std::string_view name) {
    std::string text;
    for (const char c : name) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass the test for ASCII
        // below; the cast prevents that.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // Two bytes are enough up to 0xFF. For 0xE9 the top two bits give 0xC0 | 3 = 0xC3 and
            // the low six give 0x80 | 0x29 = 0xA9.
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

// The reverse, for text the parser has checked to be UTF-8; nullopt when a
// character lies beyond the 8-bit range.
std::optional<std::string> Utf8ToBytes(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone decides the length. This holds only for valid UTF-8: a stray
        // continuation byte such as 0xA9 would be taken for the start of a two-byte character.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask drops the length bits of the lead: for two bytes 0x7F >> 2 = 0x1F, for three
        // 0x0F, for four 0x07.
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        // The test of i + k keeps a character cut off at the end from being read past the text.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // 0xC3 0xA9 gives 3 << 6 | 0x29 = 0xE9 and passes; the first character refused is U+0100.
        // One such character makes the whole text fail, so no partial name is returned.
        if (code > 0xFF) return std::nullopt;
        bytes += static_cast<char>(code);
        i += length;
    }
    return bytes;
}

// An empty span means that the editor shows a number, and callers test for just that. The position
// of a text in its list is the stored value, so reordering a list changes what existing JSON files
// mean.
std::span<const std::string_view> TextItems(SettingEditor editor) {
    switch (editor) {
    case SettingEditor::VelocityCurve: return VelocityCurveItems;
    case SettingEditor::Enable: return EnableItems;
    case SettingEditor::PadAssign: return PadAssignItems;
    case SettingEditor::Behavior: return BehaviorItems;
    default: return {};
    }
}

// What a panel adds to a stored number to show it.
std::int32_t ShownOffsetOf(const SettingInfo& setting) {
    // Writing adds this, reading subtracts it and the schema shifts its limits by it: a stored
    // channel 0 is written as 1 and read back as 0.
    switch (setting.Editor) {
    case SettingEditor::Channel:
    case SettingEditor::ChannelGlobal: return 1;
    case SettingEditor::Number: return setting.ShownOffset;
    default: return 0;
    }
}

// A value as version 2 writes it. Values no panel can show keep a number
// (the shown number where there is one), so that nothing is lost and
// reading reports them.
Json ShownJson(const SettingInfo& setting, std::int32_t value, const NoteNames& notes, std::int32_t padType) {
    const std::span<const std::string_view> items = TextItems(setting.Editor);
    if (!items.empty()) {
        // The sign is tested before the cast, since a negative value would become a huge index. A
        // value outside the list goes out as its plain number, which ReadShown reports but keeps.
        if (value >= 0 && static_cast<std::size_t>(value) < items.size())
            return std::string(items[static_cast<std::size_t>(value)]);
        return value;
    }
    // This has to come before the offset is added; otherwise the global channel would go out as
    // GlobalChannel + 1, a number that ReadShown puts out of range.
    if (setting.Editor == SettingEditor::ChannelGlobal && value == GlobalChannel) return GlobalChannelText;
    if (setting.Editor == SettingEditor::PadNumber && padType == PadTypeNote) {
        // Only a name that reads back as this very number.
        const auto name = notes.NameOf(value);
        // When two numbers share a name, NumberOf can give back only one of them; the other is
        // written as a number, so that reading does not turn it into its twin.
        if (name && !name->empty() && notes.NumberOf(*name) == value) return NameToUtf8(*name);
    }
    // Widened before the addition, so that a stored value near the 32-bit limit does not overflow.
    return static_cast<std::int64_t>(value) + ShownOffsetOf(setting);
}

// One control's settings as an object, in the order of the range's fields, which the ordered Json
// type keeps. RangeOfEntry and ControlValue are dereferenced without a test, so `entry` must be
// one that the control map covers, with the field in its range. Entry 0 gets no "control" label.
Json ControlObject(const SceneRecord& record, int entry, const NoteNames& notes) {
    Json object = Json::object();
    if (entry > 0) object["control"] = EntryText(entry);
    for (const FieldId field : RangeOfEntry(entry)->fields) {
        const std::int32_t value = *ControlValue(record, entry, field);
        const std::string key(InfoOf(field).name);
        std::int32_t padType = PadTypeControlChange;
        // Whether the pad's number is shown as a note depends on the type stored in the same
        // entry. For other fields the default stays, and ShownJson looks at it only for the
        // PadNumber editor.
        if (field == FieldId::PadCCNumber) padType = *ControlValue(record, entry, FieldId::PadAssignType);
        object[key] = ShownJson(SettingOf(field), value, notes, padType);
    }
    return object;
}

// Optional keys appear only where reading without them would give a different record; Reader::Name
// and Reader::Bytes undo what is written here.
Json SceneObject(const SceneRecord& record, const NoteNames& notes) {
    Json scene = Json::object();
    scene["name"] = NameToUtf8(NameOf(record));
    // The name area is shown whole only where it holds more than the name
    // followed by zeros; the length only where it is not the bytes before
    // the first zero (an older editor's rename, a file from elsewhere).
    const std::size_t held = NameLengthOf(record.SceneName);
    // With the bytes "AB", a zero and then "C", held is 2 and the "C" behind it makes this true;
    // "AB" followed by zeros alone makes it false.
    const bool tail = std::any_of(record.SceneName.begin() + static_cast<std::ptrdiff_t>(held), record.SceneName.end(),
                                  [](char c) { return c != '\0'; });
    // A record whose bytes are "ABC" and then zeros but whose NameLength is 5 has held 3, so both
    // the area and the length are written.
    const bool otherLength = record.NameLength != held;
    if (tail || otherLength) {
        Json bytes = Json::array();
        // The cast makes high bytes come out as 128..255 and not as negative numbers, which
        // Reader::Bytes would refuse.
        for (const char c : record.SceneName) bytes.push_back(static_cast<unsigned char>(c));
        scene["nameBytes"] = bytes;
    }
    // The reader uses a length only together with nameBytes, which is why a differing length alone
    // also writes the area above.
    if (otherLength) scene["nameLength"] = record.NameLength;
    if (std::any_of(record.Alignment.begin(), record.Alignment.end(), [](std::uint8_t b) { return b != 0; }))
        scene["alignment"] = Json(record.Alignment);
    for (std::size_t group = 0; group < ControlMap.size(); ++group) {
        const ControlRange& range = ControlMap[group];
        const std::string key(GroupKeys[group]);
        // The common settings are a single control, so they are an object of their own; the other
        // runs become arrays, even one with a single element.
        if (range.kind == KindCommon) {
            scene[key] = ControlObject(record, range.first, notes);
            continue;
        }
        Json controls = Json::array();
        for (int element = 0; element < range.count; ++element)
            controls.push_back(ControlObject(record, range.first + element, notes));
        scene[key] = controls;
    }
    return scene;
}

// Puts quotes around the text without escaping it, which suits the fixed item texts; values taken
// from a document are shown with dump() instead.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string ItemList(std::span<const std::string_view> items) {
    std::string list;
    for (const std::string_view item : items) list += (list.empty() ? "" : ", ") + Quoted(item);
    return list;
}

// The JSON path of `key` in the object at `path`.
std::string Join(const std::string& path, std::string_view key) {
    // The root has the empty path, so its keys get no leading dot: "version", but
    // "scenes[0].name".
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Walks a parsed document, filling the bank and collecting every problem.
class Reader {
public:
    // `fewest` is the smallest number of scenes accepted. By default it equals SceneCount, which
    // asks for exactly that many. The result and the note names are held by reference and must
    // outlive the reader.
    Reader(JsonImport& result, const NoteNames& notes, int fewest = SceneCount)
        : result_(result), notes_(notes), fewest_(fewest) {}

    // The number of scenes the document held, once it was read.
    int Count() const { return count_; }

    // Checks the frame of the document and then reads its scenes. A missing or wrong format is
    // reported and reading goes on, so that one run shows more of the problems; a bad version ends
    // it, since the values could not be interpreted.
    void Document(const Json& root) {
        if (!root.is_object()) return Problem("", "expected an object");
        Keys(root, "", {"format", "version", "scenes"});
        const Json* format = Member(root, "", "format");
        if (format && (!format->is_string() || format->get<std::string>() != JsonFormatName))
            Problem("format", "expected \"" + std::string(JsonFormatName) + "\"");
        const Json* version = Member(root, "", "version");
        if (!version) return;
        // The library keeps 2.0 as a floating-point number, so it is refused here although its
        // value is whole.
        if (!version->is_number_integer()) return Problem("version", "expected an integer");
        // The Json values are compared before the conversion to int, so a huge number is refused
        // and not cut down to one that looks valid.
        if (*version < JsonOldestVersion || *version > JsonFormatVersion)
            return Problem("version", "unknown version " + version->dump() + "; this program reads versions " +
                                          std::to_string(JsonOldestVersion) + " to " +
                                          std::to_string(JsonFormatVersion));
        version_ = version->get<int>();
        const Json* scenes = Member(root, "", "scenes");
        if (!scenes) return;
        // The upper limit also keeps the loop below within the scenes that the bank has.
        const bool fits = scenes->is_array() && scenes->size() >= static_cast<std::size_t>(fewest_) &&
                          scenes->size() <= static_cast<std::size_t>(SceneCount);
        if (!fits) {
            const std::string counts = fewest_ == SceneCount ? std::to_string(SceneCount)
                                                             : std::to_string(fewest_) + " to " + std::to_string(SceneCount);
            return Problem("scenes", "expected an array of " + counts + " scenes");
        }
        // Set only once the array fits. After any earlier return Count() stays 0.
        count_ = static_cast<int>(scenes->size());
        // The bank counts its scenes from 1 and JSON paths count from 0: "scenes[0]" fills
        // Bank[1].
        for (int scene = 1; scene <= count_; ++scene)
            Scene((*scenes)[static_cast<std::size_t>(scene - 1)], "scenes[" + std::to_string(scene - 1) + "]",
                  result_.Bank[scene]);
    }

private:
    void Problem(const std::string& path, const std::string& message) { result_.Problems.push_back({path, message}); }
    // The flag marks a problem with a value in a place that was otherwise as expected.
    // JsonImport::ValueOnly relies on it, so a fault in structure or type must go through Problem
    // instead.
    void ValueProblem(const std::string& path, const std::string& message) {
        result_.Problems.push_back({path, message, true});
    }

    // The pointer leads into `object` and is good only as long as the document is unchanged. Null
    // means absent, which is reported unless `required` is false, so callers just skip the member.
    const Json* Member(const Json& object, const std::string& path, std::string_view key, bool required = true) {
        const auto found = object.find(std::string(key));
        if (found != object.end()) return &*found;
        if (required) Problem(Join(path, key), "missing");
        return nullptr;
    }

    // Keys nobody reads are typing mistakes more often than not.
    void Keys(const Json& object, const std::string& path, std::initializer_list<std::string_view> known) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) Problem(Join(path, key), "unknown key");
        }
    }

    // The integer at `path`, or nullopt (reported) when it is none. Numbers
    // beyond 64 bits count as the largest one: out of every range.
    std::optional<std::int64_t> WholeNumber(const Json& value, const std::string& path) {
        if (!value.is_number_integer()) {
            Problem(path, "expected an integer, not " + std::string(value.type_name()));
            return std::nullopt;
        }
        // The library stores non-negative integers as unsigned. Without this test 2^63 would turn
        // into the lowest negative number when converted.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::numeric_limits<std::int64_t>::max();
        return value.get<std::int64_t>();
    }

    // A shown number `shown` within minimum..maximum as its stored value
    // (shown - offset). Out of range it is reported, and kept as stored
    // where it fits the record.
    std::optional<std::int32_t> Shown(const Json& value, std::int64_t shown, const std::string& path,
                                      std::int64_t minimum, std::int64_t maximum, std::int32_t offset,
                                      std::string_view alternative = "") {
        // The largest number is the mark WholeNumber gives for an overflow. It is left as it is,
        // because subtracting a negative offset from it would overflow.
        const std::int64_t stored = shown == std::numeric_limits<std::int64_t>::max() ? shown : shown - offset;
        // Reporting does not end the method. With the range 1..16 and offset 1, a shown 20 is
        // reported and still returned as 19, so the caller can keep it.
        if (shown < minimum || shown > maximum)
            ValueProblem(path, value.dump() + " is outside " + std::to_string(minimum) + ".." +
                                   std::to_string(maximum) + std::string(alternative));
        // A number that does not fit 32 bits cannot be stored at all; nullopt leaves the record's
        // field untouched.
        if (stored < std::numeric_limits<std::int32_t>::min() || stored > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(stored);
    }

    // A value from before version 2: the stored number itself, so the setting's limits apply
    // without any offset.
    std::optional<std::int32_t> Stored(const Json& value, const std::string& path, std::int64_t minimum,
                                       std::int64_t maximum) {
        const auto number = WholeNumber(value, path);
        if (!number) return std::nullopt;
        return Shown(value, *number, path, minimum, maximum, 0);
    }

    // A value as version 2 writes it, as its stored value.
    std::optional<std::int32_t> ReadShown(const Json& value, const std::string& path, const SettingInfo& setting,
                                          std::int32_t padType) {
        const std::span<const std::string_view> items = TextItems(setting.Editor);
        if (!items.empty()) {
            if (value.is_string()) {
                // The match is exact, including case. The position found is the stored value, the
                // reverse of the lookup in ShownJson.
                const auto found = std::find(items.begin(), items.end(), value.get_ref<const std::string&>());
                if (found != items.end()) return static_cast<std::int32_t>(found - items.begin());
                ValueProblem(path, value.dump() + " is none of " + ItemList(items));
                return std::nullopt;
            }
            if (!value.is_number_integer()) {
                Problem(path, "expected one of " + ItemList(items) + ", not " + value.type_name());
                return std::nullopt;
            }
            // The type was tested just above, so the number is present and can be dereferenced
            // below.
            const auto number = WholeNumber(value, path);
            // A number is reported even if it would be a valid position, since this form has a
            // text for that. It is kept all the same: 1 is stored as 1, with a value problem
            // beside it.
            ValueProblem(path, value.dump() + " is no item; expected one of " + ItemList(items));
            if (*number > std::numeric_limits<std::int32_t>::max() ||
                *number < std::numeric_limits<std::int32_t>::min())
                return std::nullopt;
            return static_cast<std::int32_t>(*number);
        }
        const std::int32_t offset = ShownOffsetOf(setting);
        const std::int64_t minimum = std::int64_t{setting.Minimum} + offset;
        std::int64_t maximum = std::int64_t{setting.Maximum} + offset;
        std::string alternative;
        // Strings have a meaning for the two channel editors and the pad number only. For other
        // numeric settings a string falls through to WholeNumber, which reports it as a wrong type
        // and not as a bad value.
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            if (setting.Editor == SettingEditor::ChannelGlobal) {
                if (text == GlobalChannelText) return GlobalChannel;
                ValueProblem(path, value.dump() + " is no channel; expected 1..16 or \"Global\"");
                return std::nullopt;
            }
            if (setting.Editor == SettingEditor::PadNumber) return NoteNumber(value, path, padType);
            if (setting.Editor == SettingEditor::Channel) {
                ValueProblem(path, value.dump() + " is no channel; expected 1..16");
                return std::nullopt;
            }
        }
        if (setting.Editor == SettingEditor::ChannelGlobal) {
            maximum = GlobalChannel;  // "Global" is the word, not 17
            alternative = " or \"Global\"";
        }
        const auto number = WholeNumber(value, path);
        if (!number) return std::nullopt;
        return Shown(value, *number, path, minimum, maximum, offset, alternative);
    }

    // Finds the number of a note name for a pad of type Note. `value` must hold a string, as
    // get_ref throws for any other type.
    std::optional<std::int32_t> NoteNumber(const Json& value, const std::string& path, std::int32_t padType) {
        if (padType != PadTypeNote) {
            ValueProblem(path, value.dump() + " is a note name; a pad takes one only with PadAssignType \"Note\"");
            return std::nullopt;
        }
        const auto bytes = Utf8ToBytes(value.get_ref<const std::string&>());
        // The view points into `bytes`, which therefore has to live until the lookup is done. A
        // name with a character beyond 8 bits becomes an empty view and is reported like an
        // unknown one.
        std::string_view name = bytes ? std::string_view(*bytes) : std::string_view();
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
        // Blanks around the name were removed above. What is then empty counts as not found
        // without asking the table.
        const int number = name.empty() ? -1 : notes_.NumberOf(name);
        if (number < 0 || number > SettingOf(FieldId::PadCCNumber).Maximum) {
            ValueProblem(path, value.dump() + " is no note name of NotePara.ini (a number 0..127 is read too)");
            return std::nullopt;
        }
        return number;
    }

    // Fills `bytes` from an optional array of exactly N numbers. True means that the key was there
    // and all N were good; an absent key gives false without a problem. Good bytes are stored even
    // when others fail, so after false the array may be partly filled.
    template <std::size_t N, typename Byte>
    bool Bytes(const Json& scene, const std::string& path, std::string_view key, std::array<Byte, N>& bytes) {
        const Json* array = Member(scene, path, key, false);
        if (!array) return false;
        const std::string here = Join(path, key);
        if (!array->is_array() || array->size() != N) {
            Problem(here, "expected an array of " + std::to_string(N) + " bytes");
            return false;
        }
        bool all = true;
        for (std::size_t i = 0; i < N; ++i) {
            // Each element gets a path of its own, such as "scenes[0].alignment[2]", so that
            // several bad bytes are told apart.
            const std::string at = here + "[" + std::to_string(i) + "]";
            const auto byte = WholeNumber((*array)[i], at);
            if (byte && (*byte < 0 || *byte > 255)) Problem(at, (*array)[i].dump() + " is outside 0..255");
            if (byte && *byte >= 0 && *byte <= 255) {
                bytes[i] = static_cast<Byte>(*byte);
            } else {
                all = false;
            }
        }
        return all;
    }

    // Sets both the name area and its length, or neither: on any early return the record keeps
    // what it had. The area is read into a local array first, because only a comparison with
    // "name" decides whether it is used.
    void Name(const Json& scene, const std::string& path, SceneRecord& record) {
        std::array<char, SceneNameCapacity> area{};
        const bool hasArea = Bytes(scene, path, "nameBytes", area);
        std::optional<std::size_t> length;
        // Before version 2 this key is not looked up here, and Scene reports it as unknown.
        if (const Json* given = version_ >= 2 ? Member(scene, path, "nameLength", false) : nullptr) {
            const std::string here = Join(path, "nameLength");
            const auto number = WholeNumber(*given, here);
            if (number && (*number < 0 || *number > 255)) Problem(here, given->dump() + " is outside 0..255");
            if (number && *number >= 0 && *number <= 255) length = static_cast<std::size_t>(*number);
        }
        const Json* name = Member(scene, path, "name");
        if (!name) return;
        const std::string here = Join(path, "name");
        if (!name->is_string()) return Problem(here, "expected a string");
        const auto bytes = Utf8ToBytes(name->get_ref<const std::string&>());
        if (!bytes) return Problem(here, "holds a character beyond the 8-bit range");
        // Counted after the conversion, so an accented letter that takes two bytes in UTF-8 counts
        // once. The copy into the fixed area below depends on this limit.
        if (bytes->size() > static_cast<std::size_t>(SceneNameCapacity))
            return Problem(here, "longer than " + std::to_string(SceneNameCapacity) + " characters");
        // The area's own name: its first nameLength bytes, else those before
        // the first zero. Only for that name are the bytes behind it kept.
        const std::size_t held = length ? std::min<std::size_t>(*length, SceneNameCapacity) : NameLengthOf(area);
        // If the area holds "AB", a zero and "C", and no length is given, the name "AB" keeps the
        // "C". Once somebody edits the name to "XY", the area no longer matches and the plain name
        // wins.
        if (hasArea && std::string_view(area.data(), held) == *bytes) {
            record.SceneName = area;
            record.NameLength = static_cast<std::uint8_t>(length ? *length : bytes->size());
            return;
        }
        // Cleared first, so that nothing of a longer earlier name stays behind the new one.
        record.SceneName.fill('\0');
        std::copy(bytes->begin(), bytes->end(), record.SceneName.begin());
        record.NameLength = static_cast<std::uint8_t>(bytes->size());
    }

    // Reads one control into `entry`. Each field is handled by itself, so a bad one is reported
    // and the others are still read.
    void Control(const Json& object, const std::string& path, SceneRecord& record, int entry) {
        if (!object.is_object()) return Problem(path, "expected an object");
        const ControlRange& range = *RangeOfEntry(entry);
        std::vector<std::string_view> known;
        // The same condition as in ControlObject, with the version added: for older files
        // "control" is an unknown key, as it is for entry 0.
        const bool labelled = version_ >= 2 && entry > 0;
        if (labelled) known.push_back("control");
        for (const FieldId field : range.fields) known.push_back(InfoOf(field).name);
        for (const auto& [key, value] : object.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) Problem(Join(path, key), "unknown key");
        }
        // The label is for people; when given it must name this control,
        // so that controls moved about are not taken for others.
        if (const Json* label = labelled ? Member(object, path, "control", false) : nullptr) {
            if (!label->is_string() || label->get_ref<const std::string&>() != EntryText(entry))
                Problem(Join(path, "control"), "expected \"" + EntryText(entry) + "\"");
        }
        for (const FieldId field : range.fields) {
            const std::string_view name = InfoOf(field).name;
            const Json* value = Member(object, path, name);
            if (!value) continue;
            const SettingInfo& setting = SettingOf(field);
            // The pad type comes first in record order, so it is read already.
            const std::int32_t padType = field == FieldId::PadCCNumber
                                             ? *ControlValue(record, entry, FieldId::PadAssignType)
                                             : PadTypeControlChange;
            // The version picks the reading: a 1 for a channel means stored 0 from version 2 on,
            // but stored 1 before it.
            const auto number = version_ >= 2 ? ReadShown(*value, Join(path, name), setting, padType)
                                              : Stored(*value, Join(path, name), setting.Minimum, setting.Maximum);
            // With no number the field keeps what the record held. If that happens to
            // PadAssignType, the pad's number is then judged by the type already in the record.
            if (number) *ControlValue(record, entry, field) = *number;
        }
    }

    // Reads one scene. Parts that are missing or malformed are reported and skipped, and the rest
    // is still read, so after problems the record can be a mixture of read and earlier values.
    void Scene(const Json& scene, const std::string& path, SceneRecord& record) {
        if (!scene.is_object()) return Problem(path, "expected an object");
        if (version_ >= 2) {
            Keys(scene, path,
                 {"name", "nameBytes", "nameLength", "alignment", "common", "groups", "knobs", "sliders", "pads",
                  "keys"});
        } else {
            Keys(scene, path,
                 {"name", "nameBytes", "alignment", "common", "groups", "knobs", "sliders", "pads", "keys"});
        }
        Name(scene, path, record);
        Bytes(scene, path, "alignment", record.Alignment);
        for (std::size_t group = 0; group < ControlMap.size(); ++group) {
            const ControlRange& range = ControlMap[group];
            const Json* controls = Member(scene, path, GroupKeys[group]);
            if (!controls) continue;
            const std::string here = Join(path, GroupKeys[group]);
            if (range.kind == KindCommon) {
                Control(*controls, here, record, range.first);
                continue;
            }
            // Elements are matched to controls by position, so a list of the wrong length is
            // skipped whole.
            if (!controls->is_array() || controls->size() != static_cast<std::size_t>(range.count)) {
                Problem(here, "expected an array of " + std::to_string(range.count) + " objects");
                continue;
            }
            for (int element = 0; element < range.count; ++element)
                Control((*controls)[static_cast<std::size_t>(element)], here + "[" + std::to_string(element) + "]",
                        record, range.first + element);
        }
    }

    JsonImport& result_;
    const NoteNames& notes_;
    int fewest_;
    int count_ = 0;
    // Document replaces this before any scene is read; Name, Control and Scene all branch on it.
    int version_ = JsonFormatVersion;
};

// True for an empty container too, so it is printed on one line as its two brackets.
bool IsFlat(const Json& container) {
    return std::none_of(container.begin(), container.end(), [](const Json& item) { return item.is_structured(); });
}

// Containers of plain values go on one line: one line per control reads
// well and keeps a version-control diff to the settings that changed.
void Print(const Json& value, int depth, std::string& out) {
    if (!value.is_structured()) {
        // dump() throws for a string that is not UTF-8, so name bytes have to go through
        // NameToUtf8 before they enter the tree.
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    const bool flat = IsFlat(value);
    // Two spaces a level: at depth 1 the items are indented by four, and the closing bracket
    // returns to two.
    const std::string inner(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    out += object ? '{' : '[';
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (!first) out += ',';
        out += flat ? (first ? "" : " ") : "\n" + inner;
        first = false;
        // Making a Json of the key gives it quotes and escapes. key() may be called for objects
        // only; for an array's iterator it throws.
        if (object) out += Json(item.key()).dump() + ": ";
        Print(*item, depth + 1, out);
    }
    if (!flat && !value.empty()) out += "\n" + std::string(static_cast<std::size_t>(2 * depth), ' ');
    out += object ? '}' : ']';
}

// The schema for one setting's shown value. It has to agree with ReadShown, with one difference: a
// number in place of an item text is not valid here, while the reader reports and keeps it.
Json ValueSchema(const SettingInfo& setting) {
    const std::span<const std::string_view> items = TextItems(setting.Editor);
    if (!items.empty()) {
        Json texts = Json::array();
        for (const std::string_view item : items) texts.push_back(item);
        // The library takes a braced list of pairs that each begin with a string for an object;
        // where an array is meant, Json::array says so.
        return {{"enum", texts}};
    }
    const std::int32_t offset = ShownOffsetOf(setting);
    // For ChannelGlobal the comparison subtracts one from the maximum: 17 would be the shown
    // number of the global channel, so the numbers end at 16 and the word takes its place.
    const Json number = {
        {"type", "integer"},
        {"minimum", std::int64_t{setting.Minimum} + offset},
        {"maximum", std::int64_t{setting.Maximum} + offset - (setting.Editor == SettingEditor::ChannelGlobal)}};
    if (setting.Editor == SettingEditor::ChannelGlobal)
        return {{"anyOf", Json::array({number, {{"const", GlobalChannelText}}})}};
    // Any non-empty string passes the schema. Whether it names a note, and whether the pad's type
    // allows one, is decided by NoteNumber.
    if (setting.Editor == SettingEditor::PadNumber)
        return {{"anyOf", Json::array({number, {{"type", "string"}, {"minLength", 1}}})},
                {"description", "a number, or with PadAssignType \"Note\" a note name of NotePara.ini"}};
    return number;
}

Json ByteArray(int count) {
    return {{"type", "array"},
            {"minItems", count},
            {"maxItems", count},
            {"items", {{"type", "integer"}, {"minimum", 0}, {"maximum", 255}}}};
}

// What the first bytes say about a text that is not UTF-8: a byte-order
// mark, or the zero bytes that an ASCII start has in UTF-16 and UTF-32.
std::optional<std::string> WideEncoding(std::string_view text) {
    // 0x100 stands for "past the end": it equals no byte, so a short text matches neither a mark
    // nor a zero.
    const auto at = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0x100u; };
    const bool zero0 = at(0) == 0, zero1 = at(1) == 0, zero2 = at(2) == 0, zero3 = at(3) == 0;
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so it has to be tested first.
    if (at(0) == 0xFF && at(1) == 0xFE && zero2 && zero3) return "UTF-32 (little-endian)";
    if (zero0 && zero1 && at(2) == 0xFE && at(3) == 0xFF) return "UTF-32 (big-endian)";
    if (at(0) == 0xFF && at(1) == 0xFE) return "UTF-16 (little-endian)";
    if (at(0) == 0xFE && at(1) == 0xFF) return "UTF-16 (big-endian)";
    // Without a mark, the zeros around an ASCII character tell: "{" is 00 00 00 7B here. The size
    // is tested because !zero3 is also true past the end of the text.
    if (text.size() >= 4 && zero0 && zero1 && zero2 && !zero3) return "UTF-32 (big-endian)";
    // 7B 00 00 00 would also fit the little-endian UTF-16 test below, so this one must come before
    // it.
    if (text.size() >= 4 && !zero0 && zero1 && zero2 && zero3) return "UTF-32 (little-endian)";
    if (text.size() >= 2 && zero0 && !zero1) return "UTF-16 (big-endian)";
    if (text.size() >= 2 && !zero0 && zero1) return "UTF-16 (little-endian)";
    return std::nullopt;
}

// Thrown from inside the parser's callback to stop it. It is no Json::exception, so Parse can
// catch it separately and report the path.
struct TooDeep {
    std::string path;
};

// Follows the parser's events to know the path of every key and container:
// refuses a key that its object already has, and stops at JsonDepthLimit.
class ParseWatch {
public:
    explicit ParseWatch(std::vector<JsonProblem>& problems) : problems_(problems) {}

    // Called by the parser for each event. Returning true keeps each value in the tree, and it is
    // given for all events, so starts and ends stay paired and frames_ matches the open
    // containers.
    bool operator()(int, nlohmann::detail::parse_event_t event, Json& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start: {
            const std::string path = NextPath();
            // frames_ holds the containers open around this one, so JsonDepthLimit levels are
            // allowed and the next one throws. The path was taken before the push, while the
            // parent was still the last frame.
            if (frames_.size() >= static_cast<std::size_t>(JsonDepthLimit)) throw TooDeep{path};
            Frame frame;
            frame.array = event == Event::array_start;
            frame.path = path;
            frames_.push_back(std::move(frame));
            break;
        }
        case Event::object_end:
        case Event::array_end: frames_.pop_back(); break;
        case Event::key: {
            Frame& object = frames_.back();
            object.key = parsed.get<std::string>();
            // A repeated key is recorded and parsing goes on, so later repeats are found in the
            // same run.
            if (!object.keys.insert(object.key).second)
                problems_.push_back({Join(object.path, object.key), "appears twice; each key once, please"});
            break;
        }
        // The path is not needed, but the call moves the array's index on. Without it, in [5, {}]
        // the object would be called [0] and not [1].
        case Event::value: (void)NextPath(); break;
        }
        return true;
    }

private:
    struct Frame {
        bool array = false;
        std::string path;
        std::set<std::string> keys;
        std::string key;
        std::size_t index = 0;
    };

    // The path of the value that starts now, counting it in its array.
    std::string NextPath() {
        if (frames_.empty()) return {};
        Frame& parent = frames_.back();
        if (!parent.array) return Join(parent.path, parent.key);
        // Counts plain values and containers alike, so it must run exactly once for each element.
        return parent.path + "[" + std::to_string(parent.index++) + "]";
    }

    // A reference, because the parser keeps its own copy of the watch; the problems still reach
    // the caller's list.
    std::vector<JsonProblem>& problems_;
    std::vector<Frame> frames_;
};

// Parses `text` into `root`, or reports why it is no JSON, or none to read:
// a key twice would make the value read the last one's, not what the writer
// may have meant.
bool Parse(std::string_view text, Json& root, std::vector<JsonProblem>& problems) {
    // Checked first, since the parser would only report a syntax error at the first bytes of such
    // a text.
    if (const auto encoding = WideEncoding(text)) {
        problems.push_back({"", "the text is " + *encoding + "; only UTF-8 is read"});
        return false;
    }
    try {
        root = Json::parse(text.begin(), text.end(), ParseWatch(problems));
    } catch (const TooDeep& deep) {
        // Assigned and not appended: repeated keys found so far are dropped, and only the reason
        // for stopping is reported. The catch below does the same.
        problems = {{deep.path, "nested deeper than " + std::to_string(JsonDepthLimit) + " levels of arrays and objects"}};
        return false;
    } catch (const Json::exception& error) {
        // A syntax error, or a number too large even for a double. The
        // library's message names where reading stopped.
        std::string message = error.what();
        if (const std::size_t start = message.find("] "); start != std::string::npos) message.erase(0, start + 2);
        problems = {{"", message}};
        return false;
    }
    // Repeated keys make this false although `root` is complete, so callers do not read a tree in
    // which one value has replaced another.
    return problems.empty();
}

}  // namespace

// Describes the current version only, while the reader also accepts older ones. The unknown-key
// and missing-key rules of Reader are repeated here as additionalProperties and required.
std::string JsonSchema() {
    Json defs = Json::object();
    Json sceneProperties = {
        {"name", {{"type", "string"}, {"maxLength", SceneNameCapacity}, {"pattern", "^[\\u0000-\\u00ff]*$"}}},
        {"nameBytes", ByteArray(SceneNameCapacity)},
        {"nameLength", {{"type", "integer"}, {"minimum", 0}, {"maximum", 255}}},
        {"alignment", ByteArray(3)},
    };
    // Only the name and the control groups are required; nameBytes, nameLength and alignment stay
    // optional, as they are in Reader.
    Json required = Json::array({"name"});
    for (std::size_t group = 0; group < ControlMap.size(); ++group) {
        const ControlRange& range = ControlMap[group];
        const std::string key(GroupKeys[group]);
        Json properties = Json::object();
        Json fields = Json::array();
        // The label is left out of `fields`, so it may be absent. Here it is any string; its exact
        // text depends on the place in the list and is set below.
        if (range.kind != KindCommon) properties["control"] = {{"type", "string"}};
        for (const FieldId field : range.fields) {
            properties[std::string(InfoOf(field).name)] = ValueSchema(SettingOf(field));
            fields.push_back(InfoOf(field).name);
        }
        defs[key] = {
            {"type", "object"}, {"properties", properties}, {"required", fields}, {"additionalProperties", false}};
        required.push_back(key);
        if (range.kind == KindCommon) {
            sceneProperties[key] = {{"$ref", "#/$defs/" + key}};
            continue;
        }
        // Each control's label, in list order.
        Json controls = Json::array();
        // In this draft, keywords beside $ref apply as well, so an element must meet the shared
        // definition and carry its own label if it has one.
        for (int element = 0; element < range.count; ++element)
            controls.push_back({{"$ref", "#/$defs/" + key},
                                {"properties", {{"control", {{"const", EntryText(range.first + element)}}}}}});
        // "items": false forbids elements after those of prefixItems and minItems forbids fewer,
        // so the list has exactly range.count elements.
        sceneProperties[key] = {
            {"type", "array"}, {"prefixItems", controls}, {"items", false}, {"minItems", range.count}};
    }
    defs["scene"] = {
        {"type", "object"}, {"properties", sceneProperties}, {"required", required}, {"additionalProperties", false}};
    const Json schema = {
        {"$schema", "https://json-schema.org/draft/2020-12/schema"},
        {"title", "Pavox Nubi scenes, JSON form version 2"},
        {"description", "The four scenes of a .nubi scene file, each value as the editor's panels show it."},
        {"type", "object"},
        {"properties",
         {{"format", {{"const", JsonFormatName}}},
          {"version", {{"const", JsonFormatVersion}}},
          {"scenes",
           {{"type", "array"},
            {"minItems", SceneCount},
            {"maxItems", SceneCount},
            {"items", {{"$ref", "#/$defs/scene"}}}}}}},
        {"required", Json::array({"format", "version", "scenes"})},
        {"additionalProperties", false},
        {"$defs", defs},
    };
    return schema.dump(2) + "\n";
}

// Takes any number of scenes. BankFromJson reads the text back only if there are SceneCount of
// them, ScenesFromJson from 1 to SceneCount.
std::string ScenesToJson(std::span<const SceneRecord> scenes, const NoteNames& notes) {
    Json root = Json::object();
    root["format"] = JsonFormatName;
    root["version"] = JsonFormatVersion;
    Json array = Json::array();
    for (const SceneRecord& record : scenes) array.push_back(SceneObject(record, notes));
    root["scenes"] = array;
    std::string text;
    Print(root, 0, text);
    return text + "\n";
}

std::string BankToJson(const SceneBank& bank, const NoteNames& notes) {
    std::array<SceneRecord, SceneCount> scenes;
    // The bank's scenes count from 1, the array's from 0.
    for (int scene = 1; scene <= SceneCount; ++scene) scenes[static_cast<std::size_t>(scene - 1)] = bank[scene];
    return ScenesToJson(scenes, notes);
}

bool JsonImport::ValueOnly() const {
    // True for an empty list as well, so by itself it does not tell that there were problems.
    return std::all_of(Problems.begin(), Problems.end(), [](const JsonProblem& problem) { return problem.ValueOnly; });
}

// The bank is returned even when there are problems and may then be partly filled, or hold values
// out of range. Callers have to look at Problems or ValueOnly() before they use it. If parsing
// fails, no scene is touched.
JsonImport BankFromJson(std::string_view text, const NoteNames& notes) {
    JsonImport result;
    Json root;
    if (Parse(text, root, result.Problems)) Reader(result, notes).Document(root);
    return result;
}

// Unlike BankFromJson, this hands out scenes only if the import is Ok(), so a caller never gets
// some of them from a document with problems.
JsonScenesImport ScenesFromJson(std::string_view text, const NoteNames& notes) {
    JsonImport bank;
    JsonScenesImport result;
    Json root;
    if (Parse(text, root, bank.Problems)) {
        Reader reader(bank, notes, 1);
        reader.Document(root);
        if (bank.Ok())
            for (int scene = 1; scene <= reader.Count(); ++scene) result.Scenes.push_back(bank.Bank[scene]);
    }
    // Moved only after Ok() has been asked, because the move takes the list away from `bank`.
    result.Problems = std::move(bank.Problems);
    return result;
}

std::string ProblemText(const JsonProblem& problem) {
    // Gives "scenes[0].name: missing"; an empty path, as for a syntax error, is shown as
    // "(document)".
    return (problem.Path.empty() ? std::string("(document)") : problem.Path) + ": " + problem.Message;
}

}  // namespace nubi
