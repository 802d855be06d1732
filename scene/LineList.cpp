#include "LineList.h"

#include "IntegerText.h"
#include "SceneFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace nubi {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

LineList LineList::FromText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, pos - start));
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return LineList(std::move(lines));
}

LineList LineList::FromFile(const std::filesystem::path& path) {
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.string().c_str(), "rb"), &std::fclose);
    if (!file) {
        const int code = errno;
        throw FileError(FileErrorText(code), code);
    }
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
    if (std::ferror(file.get())) {
        const int code = errno;
        throw FileError(FileErrorText(code), code);
    }
    return FromText(text);
}

std::string_view DefaultParams::Value(std::string_view key) const {
    for (const std::string& line : Lines()) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (EqualsIgnoringCase(std::string_view(line).substr(0, equals), key)) {
            return std::string_view(line).substr(equals + 1);
        }
    }
    return {};
}

std::int32_t DefaultParams::SceneDataLen() const {
    return ParseInteger(TrimBlanks(Value("SceneDataLen")), DefaultSceneDataLen);
}

std::optional<std::string_view> NoteNames::NameOf(int number) const {
    if (number < 0 || number >= Count()) return std::nullopt;
    return Lines()[static_cast<std::size_t>(number)];
}

int NoteNames::NumberOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        if (EqualsIgnoringCase(Lines()[static_cast<std::size_t>(i)], name)) return i;
    }
    return -1;
}

namespace {

struct DefaultsRow {
    FieldId field;
    bool numbered;         // one key per element: "KonbCCNumber1" .. "KonbCCNumber4"
    std::int32_t fallback;
    std::int32_t adjust;   // added to the parsed value
};

constexpr DefaultsRow DefaultsTable[] = {
    {FieldId::SceneMIDICh, false, 0, 0},     {FieldId::PianoKeyCh, false, 0, 0},
    {FieldId::BendSpeed, false, 1, -1},      {FieldId::KeyTrans, false, 0, 0},
    {FieldId::KeyVelocityCurve, false, 0, 0}, {FieldId::KeyConstVelocity, false, 0, 0},
    {FieldId::PadVelocityCurve, false, 0, 0}, {FieldId::PadConstVelocity, false, 0, 0},
    {FieldId::MIDICh, false, 0, 0},          {FieldId::KonbEnable, false, 0, 0},
    {FieldId::KonbCCNumber, true, 0, 0},     {FieldId::KonbURValue, false, 0, 0},
    {FieldId::KonbLLValue, false, 0, 0},     {FieldId::SliderEnable, false, 0, 0},
    {FieldId::SliderCCNumber, true, 0, 0},   {FieldId::SliderURValue, false, 0, 0},
    {FieldId::SliderLLValue, false, 0, 0},   {FieldId::PadAssignType, false, 0, 0},
    {FieldId::PadCCNumber, true, 0, 0},      {FieldId::PadONValue, false, 0, 0},
    {FieldId::PadOFFValue, false, 0, 0},     {FieldId::PadBehavior, false, 0, 0},
    {FieldId::PadMIDICh, false, 0, 0},       {FieldId::PadCR, false, 0, 0},
    {FieldId::PadCG, false, 0, 0},           {FieldId::PadCB, false, 0, 0},
    {FieldId::KeyAssignType, false, 0, 0},   {FieldId::KeyCCNumber, true, 0, 0},
    {FieldId::KeyONValue, false, 0, 0},      {FieldId::KeyOFFValue, false, 0, 0},
    {FieldId::KeyBehavior, false, 0, 0},
};
static_assert(std::size(DefaultsTable) == SceneFields.size(), "every field has a default");

std::int32_t StoredDefault(const DefaultParams& params, const std::string& key, const DefaultsRow& row) {
    // Wraps like the 32-bit integer it is stored in.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ParseInteger(params.Value(key), row.fallback)) +
                                     static_cast<std::uint32_t>(row.adjust));
}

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
                const std::int32_t value = StoredDefault(params, name + std::to_string(element + 1), row);
                for (int scene = 1; scene <= SceneCount; ++scene) {
                    Elements(bank[scene], row.field)[static_cast<std::size_t>(element)] = value;
                }
            }
        } else {
            const std::int32_t value = StoredDefault(params, name, row);
            for (int scene = 1; scene <= SceneCount; ++scene) {
                for (std::int32_t& element : Elements(bank[scene], row.field)) element = value;
            }
        }
    }
}

}  // namespace nubi
