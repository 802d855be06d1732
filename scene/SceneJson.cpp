#include "scene/SceneJson.h"

#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nubi {
namespace {

using Json = nlohmann::ordered_json;

// The JSON key of each run of the control map, in ControlMap order.
constexpr std::array<std::string_view, 6> GroupKeys{"common", "groups", "knobs", "sliders", "pads", "keys"};
static_assert(GroupKeys.size() == ControlMap.size());

// Name bytes are 8-bit characters: each becomes the code point of the same
// number, so any byte survives the trip through UTF-8 text.
std::string NameToUtf8(std::string_view name) {
    std::string text;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

Json ControlObject(const SceneRecord& record, int entry) {
    Json object = Json::object();
    for (const FieldId field : RangeOfEntry(entry)->fields)
        object[std::string(InfoOf(field).name)] = *ControlValue(record, entry, field);
    return object;
}

Json SceneObject(const SceneRecord& record) {
    Json scene = Json::object();
    scene["name"] = NameToUtf8(NameOf(record));
    Json bytes = Json::array();
    for (const char c : record.SceneName) bytes.push_back(static_cast<unsigned char>(c));
    scene["nameBytes"] = bytes;
    scene["alignment"] = Json(record.Alignment);
    for (std::size_t group = 0; group < ControlMap.size(); ++group) {
        const ControlRange& range = ControlMap[group];
        const std::string key(GroupKeys[group]);
        if (range.kind == KindCommon) {
            scene[key] = ControlObject(record, range.first);
            continue;
        }
        Json controls = Json::array();
        for (int element = 0; element < range.count; ++element)
            controls.push_back(ControlObject(record, range.first + element));
        scene[key] = controls;
    }
    return scene;
}

// Walks a parsed document, filling the bank and collecting every problem.
class Reader {
public:
    explicit Reader(JsonImport& result, int fewest = SceneCount) : result_(result), fewest_(fewest) {}

    // The number of scenes the document held, once it was read.
    int Count() const { return count_; }

    void Document(const Json& root) {
        if (!root.is_object()) return Problem("", "expected an object");
        Keys(root, "", {"format", "version", "scenes"});
        const Json* format = Member(root, "", "format");
        if (format && (!format->is_string() || format->get<std::string>() != JsonFormatName))
            Problem("format", "expected \"" + std::string(JsonFormatName) + "\"");
        const Json* version = Member(root, "", "version");
        if (!version) return;
        if (!version->is_number_integer()) return Problem("version", "expected an integer");
        if (*version != JsonFormatVersion)
            return Problem("version", "unknown version " + version->dump() + "; this program reads version " +
                                          std::to_string(JsonFormatVersion));
        const Json* scenes = Member(root, "", "scenes");
        if (!scenes) return;
        const bool fits = scenes->is_array() && scenes->size() >= static_cast<std::size_t>(fewest_) &&
                          scenes->size() <= static_cast<std::size_t>(SceneCount);
        if (!fits) {
            const std::string counts = fewest_ == SceneCount ? std::to_string(SceneCount)
                                                             : std::to_string(fewest_) + " to " + std::to_string(SceneCount);
            return Problem("scenes", "expected an array of " + counts + " scenes");
        }
        count_ = static_cast<int>(scenes->size());
        for (int scene = 1; scene <= count_; ++scene)
            Scene((*scenes)[static_cast<std::size_t>(scene - 1)], "scenes[" + std::to_string(scene - 1) + "]",
                  result_.Bank[scene]);
    }

private:
    void Problem(const std::string& path, const std::string& message) { result_.Problems.push_back({path, message}); }

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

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

    // The integer at `path`, or nullopt (reported) when it is none or lies
    // outside minimum..maximum.
    std::optional<std::int32_t> Integer(const Json& value, const std::string& path, std::int64_t minimum,
                                        std::int64_t maximum) {
        if (!value.is_number_integer()) {
            Problem(path, "expected an integer, not " + std::string(value.type_name()));
            return std::nullopt;
        }
        const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(maximum)
                                                     : value.get<std::int64_t>() <= maximum;
        if (!fits || value.get<std::int64_t>() < minimum) {
            Problem(path, value.dump() + " is outside " + std::to_string(minimum) + ".." + std::to_string(maximum));
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value.get<std::int64_t>());
    }

    template <std::size_t N, typename Byte>
    void Bytes(const Json& scene, const std::string& path, std::string_view key, std::array<Byte, N>& bytes) {
        const Json* array = Member(scene, path, key, false);
        if (!array) return;
        const std::string here = Join(path, key);
        if (!array->is_array() || array->size() != N)
            return Problem(here, "expected an array of " + std::to_string(N) + " bytes");
        for (std::size_t i = 0; i < N; ++i) {
            if (const auto byte = Integer((*array)[i], here + "[" + std::to_string(i) + "]", 0, 255))
                bytes[i] = static_cast<Byte>(*byte);
        }
    }

    void Name(const Json& scene, const std::string& path, SceneRecord& record) {
        const Json* name = Member(scene, path, "name");
        if (!name) return;
        const std::string here = Join(path, "name");
        if (!name->is_string()) return Problem(here, "expected a string");
        // The parser has checked the UTF-8; only the code points remain to check.
        const std::string& text = name->get_ref<const std::string&>();
        std::string bytes;
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
            for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
                code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            if (code > 0xFF) return Problem(here, "holds a character beyond the 8-bit range");
            bytes += static_cast<char>(code);
            i += length;
        }
        if (bytes.size() > static_cast<std::size_t>(SceneNameCapacity))
            return Problem(here, "longer than " + std::to_string(SceneNameCapacity) + " characters");
        record.NameLength = static_cast<std::uint8_t>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), record.SceneName.begin());
    }

    void Control(const Json& object, const std::string& path, SceneRecord& record, int entry) {
        if (!object.is_object()) return Problem(path, "expected an object");
        const ControlRange& range = *RangeOfEntry(entry);
        std::vector<std::string_view> known;
        for (const FieldId field : range.fields) known.push_back(InfoOf(field).name);
        for (const auto& [key, value] : object.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) Problem(Join(path, key), "unknown key");
        }
        for (const FieldId field : range.fields) {
            const std::string_view name = InfoOf(field).name;
            const Json* value = Member(object, path, name);
            if (!value) continue;
            const SettingInfo& setting = SettingOf(field);
            if (const auto number = Integer(*value, Join(path, name), setting.Minimum, setting.Maximum))
                *ControlValue(record, entry, field) = *number;
        }
    }

    void Scene(const Json& scene, const std::string& path, SceneRecord& record) {
        if (!scene.is_object()) return Problem(path, "expected an object");
        Keys(scene, path, {"name", "nameBytes", "alignment", "common", "groups", "knobs", "sliders", "pads", "keys"});
        // The bytes first: the name is written over their start.
        Bytes(scene, path, "nameBytes", record.SceneName);
        Bytes(scene, path, "alignment", record.Alignment);
        Name(scene, path, record);
        for (std::size_t group = 0; group < ControlMap.size(); ++group) {
            const ControlRange& range = ControlMap[group];
            const Json* controls = Member(scene, path, GroupKeys[group]);
            if (!controls) continue;
            const std::string here = Join(path, GroupKeys[group]);
            if (range.kind == KindCommon) {
                Control(*controls, here, record, range.first);
                continue;
            }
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
    int fewest_;
    int count_ = 0;
};

bool IsFlat(const Json& container) {
    return std::none_of(container.begin(), container.end(), [](const Json& item) { return item.is_structured(); });
}

// Containers of plain values go on one line: one line per control reads
// well and keeps a version-control diff to the settings that changed.
void Print(const Json& value, int depth, std::string& out) {
    if (!value.is_structured()) {
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    const bool flat = IsFlat(value);
    const std::string inner(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    out += object ? '{' : '[';
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (!first) out += ',';
        out += flat ? (first ? "" : " ") : "\n" + inner;
        first = false;
        if (object) out += Json(item.key()).dump() + ": ";
        Print(*item, depth + 1, out);
    }
    if (!flat && !value.empty()) out += "\n" + std::string(static_cast<std::size_t>(2 * depth), ' ');
    out += object ? '}' : ']';
}

}  // namespace

std::string ScenesToJson(std::span<const SceneRecord> scenes) {
    Json root = Json::object();
    root["format"] = JsonFormatName;
    root["version"] = JsonFormatVersion;
    Json array = Json::array();
    for (const SceneRecord& record : scenes) array.push_back(SceneObject(record));
    root["scenes"] = array;
    std::string text;
    Print(root, 0, text);
    return text + "\n";
}

std::string BankToJson(const SceneBank& bank) {
    std::array<SceneRecord, SceneCount> scenes;
    for (int scene = 1; scene <= SceneCount; ++scene) scenes[static_cast<std::size_t>(scene - 1)] = bank[scene];
    return ScenesToJson(scenes);
}

namespace {

// What the first bytes say about a text that is not UTF-8: a byte-order
// mark, or the zero bytes that an ASCII start has in UTF-16 and UTF-32.
std::optional<std::string> WideEncoding(std::string_view text) {
    const auto at = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0x100u; };
    const bool zero0 = at(0) == 0, zero1 = at(1) == 0, zero2 = at(2) == 0, zero3 = at(3) == 0;
    if (at(0) == 0xFF && at(1) == 0xFE && zero2 && zero3) return "UTF-32 (little-endian)";
    if (zero0 && zero1 && at(2) == 0xFE && at(3) == 0xFF) return "UTF-32 (big-endian)";
    if (at(0) == 0xFF && at(1) == 0xFE) return "UTF-16 (little-endian)";
    if (at(0) == 0xFE && at(1) == 0xFF) return "UTF-16 (big-endian)";
    if (text.size() >= 4 && zero0 && zero1 && zero2 && !zero3) return "UTF-32 (big-endian)";
    if (text.size() >= 4 && !zero0 && zero1 && zero2 && zero3) return "UTF-32 (little-endian)";
    if (text.size() >= 2 && zero0 && !zero1) return "UTF-16 (big-endian)";
    if (text.size() >= 2 && !zero0 && zero1) return "UTF-16 (little-endian)";
    return std::nullopt;
}

struct TooDeep {
    std::string path;
};

// Follows the parser's events to know the path of every key and container:
// refuses a key that its object already has, and stops at JsonDepthLimit.
class ParseWatch {
public:
    explicit ParseWatch(std::vector<JsonProblem>& problems) : problems_(problems) {}

    bool operator()(int, nlohmann::detail::parse_event_t event, Json& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start: {
            const std::string path = NextPath();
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
            if (!object.keys.insert(object.key).second)
                problems_.push_back({Join(object.path, object.key), "appears twice; each key once, please"});
            break;
        }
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

    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }

    // The path of the value that starts now, counting it in its array.
    std::string NextPath() {
        if (frames_.empty()) return {};
        Frame& parent = frames_.back();
        if (!parent.array) return Join(parent.path, parent.key);
        return parent.path + "[" + std::to_string(parent.index++) + "]";
    }

    std::vector<JsonProblem>& problems_;
    std::vector<Frame> frames_;
};

// Parses `text` into `root`, or reports why it is no JSON, or none to read:
// a key twice would make the value read the last one's, not what the writer
// may have meant.
bool Parse(std::string_view text, Json& root, std::vector<JsonProblem>& problems) {
    if (const auto encoding = WideEncoding(text)) {
        problems.push_back({"", "the text is " + *encoding + "; only UTF-8 is read"});
        return false;
    }
    try {
        root = Json::parse(text.begin(), text.end(), ParseWatch(problems));
    } catch (const TooDeep& deep) {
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
    return problems.empty();
}

}  // namespace

JsonImport BankFromJson(std::string_view text) {
    JsonImport result;
    Json root;
    if (Parse(text, root, result.Problems)) Reader(result).Document(root);
    return result;
}

JsonScenesImport ScenesFromJson(std::string_view text) {
    JsonImport bank;
    JsonScenesImport result;
    Json root;
    if (Parse(text, root, bank.Problems)) {
        Reader reader(bank, 1);
        reader.Document(root);
        if (bank.Ok())
            for (int scene = 1; scene <= reader.Count(); ++scene) result.Scenes.push_back(bank.Bank[scene]);
    }
    result.Problems = std::move(bank.Problems);
    return result;
}

std::string ProblemText(const JsonProblem& problem) {
    return (problem.Path.empty() ? std::string("(document)") : problem.Path) + ": " + problem.Message;
}

}  // namespace nubi
