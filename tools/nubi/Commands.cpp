/*
 * Carries out the tool's commands: listing ports, finding the device, moving scene banks between
 * device, scene file and JSON, and showing, comparing or checking them. A command that writes
 * tests its target first, then gathers its input, opens a DeviceSession if it needs the device,
 * and writes last, so that a bad name or file ends it before anything is changed. Results go to
 * standard output or the target, messages to the error stream. File, port and transfer errors are
 * turned into Failure exceptions that leave the command; otherwise it returns Success or Differs.
 */
#include "tools/nubi/Commands.h"

#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
#include "device/DeviceLock.h"
#include "device/PairStore.h"
#include "device/ProtocolMessages.h"
#include "device/Transfers.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "scene/ControlMap.h"
#include "scene/DefaultParams.h"
#include "scene/MappingCheck.h"
#include "scene/NoteNames.h"
#include "scene/SceneCompare.h"
#include "scene/SceneFile.h"
#include "scene/SceneJson.h"
#include "scene/SettingTexts.h"
#include "scene/StartupFiles.h"
#include "scene/TextFile.h"
#include "tools/nubi/Output.h"
#include "tools/nubi/PortSelection.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>

namespace nubi::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* NotFoundText = "Pavox Nubi Device is not exist.";

// Every message goes to stderr behind the program's name.
void Note(const Options& options, Streams streams, const std::string& text) {
    if (!options.quiet) streams.err << "nubi: " << text << '\n';
}

void Warn(Streams streams, const std::string& text) { streams.err << "nubi: warning: " << text << '\n'; }

bool IsStandard(const std::string& operand) { return operand == StandardStream; }

// `wanted` must be in lower case and begin with the dot. Only A to Z are folded, by hand, so that
// the locale has no say: "BANK.JSON" matches ".json".
bool HasExtension(const fs::path& file, std::string_view wanted) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return extension == wanted;
}

bool IsJsonName(const std::string& file) { return !IsStandard(file) && HasExtension(file, ".json"); }

std::string Shown(const std::string& operand) { return IsStandard(operand) ? "(standard input)" : operand; }

std::string Named(const std::string& file, const std::string& what) { return Shown(file) + ": " + what; }

// Being marked as never returning lets ReadOperand end its catch blocks with this call and still
// need no return value there.
[[noreturn]] void FailOn(const std::string& file, const FileError& error) {
    throw Failure(Named(file, FileReason(error.Code(), error.Reason(), file)));
}

// A start-up file's lines and where they came from, or none when it cannot
// be read; `why` then says what is wrong, naming what stands there when it
// is no file.
std::optional<std::pair<LineList, fs::path>> StartupLines(const Options& options, const char* name,
                                                          std::string* why = nullptr) {
    const fs::path path = FindStartupFile(name, options.dataFolders);
    try {
        return std::make_pair(LineList::FromFile(path), path);
    } catch (const FileError& error) {
        // Asked only after reading has failed, to word the reason. ENOENT is tested before it,
        // since a missing file is best told by its plain name rather than by the path that was
        // tried.
        const char* kind = SpecialFileKind(path);
        if (why)
            *why = error.Code() == ENOENT ? std::string(name) + " not found"
                   : kind                 ? Utf8Path(path) + " is " + kind + ", not a file"
                                          : Utf8Path(path) + ": " + error.Reason();
        return std::nullopt;
    }
}

NoteNames LoadNotes(const Options& options, Streams streams) {
    std::string why;
    // A missing or unreadable note file is no failure: the empty NoteNames returned below serves
    // the commands just as well, with numbers in place of names.
    if (auto lines = StartupLines(options, "NotePara.ini", &why)) return NoteNames(std::move(lines->first));
    Note(options, streams, why + "; notes are shown by number.");
    return {};
}

// A transfer length together with its origin, which the messages quote so that the user knows
// where to change it.
struct Length {
    std::int32_t Bytes;
    std::string From;  // "--length", the DefPara.ini it came from, or empty for the default
};

// "SceneDataLen" as the editor reads it, or --length. Lengths the transfer
// buffer cannot serve are refused rather than sent.
Length TransferLength(const Options& options) {
    // The order of precedence is --length, then DefPara.ini, then the default. DefPara.ini is not
    // even opened when --length is given, and one that cannot be read is passed over without a
    // message.
    Length length{DefaultSceneDataLen, {}};
    if (options.length) {
        length = {*options.length, "--length"};
    } else if (auto lines = StartupLines(options, "DefPara.ini")) {
        const std::int32_t bytes = DefaultParams(std::move(lines->first)).SceneDataLen();
        // `From` stays empty when the file merely repeats the default, so a message does not blame
        // a setting that changes nothing.
        if (bytes != DefaultSceneDataLen) length = {bytes, "SceneDataLen in " + lines->second.string()};
    }
    // Tested after the sources are settled, so a length from the command line and one from the
    // file meet the same limits.
    if (!TransferLengthFits(length.Bytes))
        throw Failure("the transfer length " + std::to_string(length.Bytes) + " is outside " +
                      std::to_string(MinimumTransferLength) + ".." + std::to_string(MaximumTransferLength) +
                      (length.From.empty() ? "" : " (" + length.From + ")"));
    return length;
}

void NotePartial(const Options& options, Streams streams, const Length& length, const char* what) {
    // A length equal to the image or above it covers all of it, so there is nothing to tell. The
    // cast keeps the comparison signed.
    if (length.Bytes >= static_cast<std::int32_t>(DeviceImageSize)) return;
    Note(options, streams,
         std::string(what) + " only " + std::to_string(length.Bytes) + " of the " + std::to_string(DeviceImageSize) +
             " bytes of the device image (" + length.From + ")");
}

// Judges by the first byte that is not white space. An empty or blank text is not JSON, so it goes
// on to the scene file's size test in LoadBank and is refused there.
bool LooksLikeJson(std::string_view bytes) {
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '{';
}

std::string ReadOperand(Streams streams, const std::string& operand) {
    if (!IsStandard(operand)) {
        try {
            return ReadTextFile(operand);
        } catch (const FileError& error) {
            FailOn(operand, error);
        }
    }
    // Standard input gets the files' cap: /dev/zero behind it must not grow without end.
    try {
        std::string bytes = ReadSmallTextStream(streams.in, operand);
        // Reaching the end of the input sets other flags than a read error does; bad() tells them
        // apart, so that half a file from a broken stream is not taken for a whole one.
        if (streams.in.bad()) throw Failure(Named(operand, "Read error"));
        return bytes;
    } catch (const FileError& error) {
        FailOn(operand, error);
    }
}

struct LoadedBank {
    SceneBank Bank;
    bool Json = false;
    std::vector<JsonProblem> ValueProblems;  // only when they were let through
};

// A scene file or the JSON form, told apart by content unless --format says.
LoadedBank LoadBank(const Options& options, Streams streams, const std::string& operand, const NoteNames& notes,
                    bool letValueProblemsThrough = false) {
    const std::string bytes = ReadOperand(streams, operand);
    LoadedBank loaded;
    loaded.Json = options.form == FileForm::Json || (options.form == FileForm::ByContent && LooksLikeJson(bytes));
    if (!loaded.Json) {
        // The size has to be tested before the span below is made, because that span claims
        // SceneFileSize bytes whatever the string holds. A longer file passes, and its further
        // bytes are not looked at.
        if (bytes.size() < SceneFileSize) throw Failure(Named(operand, FileErrorText(ReadBeyondEndCode)));
        const auto* content = reinterpret_cast<const std::uint8_t*>(bytes.data());
        BankFromSceneFileImage(std::span<const std::uint8_t, SceneFileSize>(content, SceneFileSize), loaded.Bank);
        return loaded;
    }
    JsonImport result = BankFromJson(bytes, notes);
    // Problems that concern nothing but values pass when the caller asks for it, as Check does in
    // order to list them itself. With the default argument the bank is used only if the import
    // found no problem at all.
    if (result.Ok() || (letValueProblemsThrough && result.ValueOnly())) {
        loaded.Bank = result.Bank;
        loaded.ValueProblems = std::move(result.Problems);
        return loaded;
    }
    // All problems are printed before the throw, so the user can mend the file in one go. With two
    // of them the failure then reads "bank.json: 2 problems; nothing done".
    for (const JsonProblem& problem : result.Problems)
        streams.err << "nubi: " << Named(operand, ProblemText(problem)) << '\n';
    throw Failure(Named(operand, std::to_string(result.Problems.size()) +
                                     (result.Problems.size() == 1 ? " problem" : " problems") + "; nothing done"));
}

std::string SceneBytes(const SceneBank& bank) {
    const auto content = SceneFileImage(bank);
    // The size is passed along because the image is binary: a zero byte must not end the string.
    return std::string(reinterpret_cast<const char*>(content.data()), content.size());
}

// Meant to be called before the slow or irreversible part of a command, so that a target that
// cannot be written is reported before the device is read. Standard output has no path to test.
void CheckOutput(const std::string& operand) {
    if (IsStandard(operand)) return;
    try {
        CheckOutputPath(operand);
    } catch (const FileError& error) {
        FailOn(operand, error);
    }
}

// Writes to standard output for "-", else replaces the file; with --backup
// the old one is first kept as NAME.BAK beside it. A backup that cannot be
// made is reported and skipped: it never stops the replace.
void WriteOutput(const Options& options, Streams streams, const std::string& content, const std::string& operand) {
    if (IsStandard(operand)) {
        streams.out.write(content.data(), static_cast<std::streamsize>(content.size()));
        streams.out.flush();
        return;
    }
    const fs::path file = operand;
    std::error_code ignored;
    // With an error code argument is_regular_file returns false instead of throwing. A target that
    // does not exist yet therefore gets no backup, and neither does one that is no regular file.
    if (options.backup && fs::is_regular_file(file, ignored)) {
        const fs::path backup = file.parent_path() / BackupName(file);
        try {
            WriteTextFile(ReadTextFile(file), backup, false);
        } catch (const FileError& error) {
            Warn(streams, "no backup made: " + backup.string() + ": " + error.Reason());
        }
    }
    try {
        WriteTextFile(content, file, false);
    } catch (const FileError& error) {
        FailOn(operand, error);
    }
}

// `notes` matters for the JSON form alone, which is why Read and New pass an empty NoteNames for a
// scene file and leave NotePara.ini unread.
std::string Output(const SceneBank& bank, bool json, const NoteNames& notes) {
    return json ? BankToJson(bank, notes) : SceneBytes(bank);
}

RtMidiSystem::Api ToRtMidi(MidiApi api) {
    switch (api) {
    case MidiApi::Alsa: return RtMidiSystem::Api::Alsa;
    case MidiApi::Jack: return RtMidiSystem::Api::Jack;
    case MidiApi::Automatic: break;
    }
    return RtMidiSystem::Api::Automatic;
}

std::string JackServer() {
    const char* server = std::getenv("JACK_DEFAULT_SERVER");
    // A variable that is set but empty counts as unset, so the message does not name a server "".
    return server && *server ? server : "default";
}

// Which system was tried and how, for the message that none answers.
std::string NoMidiSystemText(MidiApi api) {
    const std::string alsa = "the ALSA sequencer (/dev/snd/seq) cannot be opened";
    const std::string jack = "no JACK server \"" + JackServer() + "\" is running";
    switch (api) {
    case MidiApi::Alsa: return "no MIDI system: " + alsa + " (--api alsa)";
    case MidiApi::Jack: return "no MIDI system: " + jack + " (--api jack)";
    case MidiApi::Automatic: break;
    }
    return "no MIDI system: " + alsa + ", and " + jack;
}

// A failed transfer's message and, where the link can tell, why: the
// editor's words, in English.
std::string FailedText(const char* what, const DeviceLink& link, bool reading) {
    const std::string why = DeviceLink::WhyTransferFailed(link.LastFailure(), link.LastFailurePosition(), reading);
    // An empty reason leaves out the line break as well, so the message does not end in a blank
    // line.
    return std::string(what) + " failed." + (why.empty() ? std::string() : "\n" + why);
}

// The texts end up on the progress bar, through the link's Starting callback. The return after the
// switch covers values outside the enumeration.
const char* StepLabel(DeviceLink::Step step) {
    switch (step) {
    case DeviceLink::Step::Read: return "Reading";
    case DeviceLink::Step::ReadAgain: return "Reading again";
    case DeviceLink::Step::Write: return "Sending";
    case DeviceLink::Step::ReadBack: return "Verifying";
    case DeviceLink::Step::ReadBackAgain: return "Verifying again";
    }
    return "";
}

// The device behind the chosen ports, found with the identify exchange.
class DeviceSession {
public:
    DeviceSession(const Options& options, Streams streams)
        : midi_(ToRtMidi(options.api), "Nubi Command Line"),
          ports_(midi_, options.port),
          link_(ports_),
          progress_(streams.err, streams.errIsTerminal && !options.quiet) {
        // Tested first in the body, before the ports are counted, because without a MIDI system
        // the count would be zero and the message would blame the port name instead.
        if (midi_.CurrentApi() == RtMidiSystem::Api::None) throw Failure(NoMidiSystemText(options.api));
        // This callback and the next hold `this`, so the session must stay where it was built: in
        // a copy or a moved object they would still reach for the old progress bar.
        link_.Progress = [this](bool visible, int percent) { progress_.Show(visible, percent); };
        link_.Starting = [this](DeviceLink::Step step) { progress_.SetLabel(StepLabel(step)); };
        link_.LoadPair = [] { return PairStore().Load(); };
        link_.SavePair = [](const PortPair& pair) { PairStore().Save(pair); };
        // An empty --port is no filter and is left to the search, which gives its own reason when
        // nothing answers. With a filter both directions need a match, since the device is spoken
        // to over a pair.
        if (!options.port.empty() && (ports_.OutputCount() == 0 || ports_.InputCount() == 0))
            throw Failure("no MIDI output and input pair has \"" + options.port + "\" in its names");
    }

    RtMidiSystem& Midi() { return midi_; }
    PortSelection& Ports() { return ports_; }

    // Holds the device for this program until the session ends.
    bool Find() {
        // The lock comes before the search so that no identify message is sent into a transfer
        // another program has under way.
        if (!lock_.Acquire()) {
            why_ = DeviceLink::InUseText;
            return false;
        }
        // Zero means found. LastSearch tells about the latest search, so the reason is fetched
        // right after the failed one and kept for NotFound.
        if (link_.DetectDevice(IdentifyAnswer) == 0) return true;
        why_ = DeviceLink::WhyNotFound(link_.LastSearch());
        return false;
    }

    // "Pavox Nubi Device is not exist." and why, after Find.
    std::string NotFound() const { return std::string(NotFoundText) + " " + why_; }

    void FindOrFail() {
        if (!Find()) throw Failure(NotFound());
    }

    void ReadOrFail(std::int32_t length, TransferBuffer& buffer) {
        // Zero is success here and in WriteOrFail. The reason is taken from the link's last
        // failure, so it has to be worded before the link is used again.
        if (ReadImage(link_, length, buffer) != 0) throw Failure(FailedText("Read data", link_, true));
    }

    void WriteOrFail(std::int32_t length, const TransferBuffer& buffer) {
        // Sets the bar's label to "Sending" before the transfer starts; otherwise it could still
        // show the label of an earlier step.
        link_.Starting(DeviceLink::Step::Write);
        if (link_.WriteDeviceData(length, buffer) != 0) throw Failure(FailedText("Send data", link_, false));
    }

    SendCheck Check(std::int32_t length, const TransferBuffer& sent, const NoteNames& notes) {
        return CheckSend(link_, length, sent, notes);
    }

private:
    // Members are built in the order they are declared: ports_ takes midi_ and link_ takes ports_,
    // so these three must not change places.
    RtMidiSystem midi_;
    PortSelection ports_;
    DeviceLink link_;
    DeviceLock lock_;
    std::string why_;
    ProgressBar progress_;
};

// The device's image; with a length below the image, the bytes past it are
// `unread`'s, so that they compare equal to whatever that stands for.
SceneBank ReadDevice(const Options& options, Streams streams, const SceneBank* unread = nullptr) {
    // The length is settled before the session is opened, so one outside the limits fails without
    // touching the device.
    const Length length = TransferLength(options);
    DeviceSession device(options, streams);
    device.FindOrFail();
    NotePartial(options, streams, length, "reading");
    TransferBuffer buffer{};
    // Has to come before the read, which then overwrites the part it covers. If the length reaches
    // only part of the image, the rest keeps the bytes of `unread`, or zeros when there is none.
    if (unread) PackDeviceImage(*unread, std::span<std::uint8_t, DeviceImageSize>(buffer.data(), DeviceImageSize));
    device.ReadOrFail(length.Bytes, buffer);
    SceneBank bank;
    UnpackDeviceImage(std::span<const std::uint8_t, DeviceImageSize>(buffer.data(), DeviceImageSize), bank);
    return bank;
}

// `a` and `b` head the two value columns, so they must be given in the order in which the banks
// were compared.
void PrintDifferences(Streams streams, const std::vector<Difference>& rows, const std::string& a,
                      const std::string& b) {
    std::vector<std::vector<std::string>> cells;
    for (const Difference& row : rows)
        cells.push_back({std::to_string(row.Scene), row.Control, row.Setting, row.ValueA, row.ValueB});
    PrintTable(streams.out, {"Scene", "Control", "Setting", a, b}, cells);
}

// One is the single case for the singular: 1 gives "1 clash", while 0 gives "0 clashes".
std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// `consequence` ends the sentence with what the values lead to, which differs by command: Send
// passes them on cut to 8 bits, while Read and Export write JSON that Import will refuse.
void WarnOutOfRange(const Options& options, Streams streams, const SceneBank& bank, const std::string& consequence) {
    const MappingReport report = CheckMappings(bank);
    if (report.OutOfRangeValues.empty() || options.quiet) return;
    Warn(streams, Count(report.OutOfRangeValues.size(), "value is", "values are") + " out of range (see nubi check); " +
                      consequence);
}

// A name the device shows otherwise than the editor: the bytes behind an
// older editor's rename ("LIVEE 1" for "LIVE") go to the device too.
void WarnShownNames(const Options& options, Streams streams, const SceneBank& bank, const std::string& file) {
    if (options.quiet) return;
    // Passes the bank through the device's form and compares names before and after. A name that
    // comes back unchanged is not mentioned, so ordinary files give no warning.
    const SceneBank shown = AsDeviceHoldsIt(bank);
    for (int scene = 1; scene <= SceneCount; ++scene) {
        if (NameOf(bank[scene]) == NameOf(shown[scene])) continue;
        Warn(streams, Named(file, "scene " + std::to_string(scene) + " is named " + QuotedName(NameOf(bank[scene])) +
                                      ", but the device shows " + QuotedName(NameOf(shown[scene]))));
    }
}

// The form a command writes: JSON for --json, --format json or a .json name.
bool WritesJson(const Options& options, const std::string& file, bool json) {
    // The three signs are joined by "or", so --format cannot take back what a .json name asks for.
    // A .nubi name is then refused, as it would put JSON under a scene file's extension. Standard
    // output has no name to contradict.
    json = json || options.form == FileForm::Json || IsJsonName(file);
    if (json && !IsStandard(file) && HasExtension(file, ".nubi"))
        throw Failure(Named(file, "the JSON form is asked for; name the file .json"));
    return json;
}

}  // namespace

int Ports(const Options& options, Streams streams, bool json) {
    RtMidiSystem midi(ToRtMidi(options.api), "Nubi Command Line");
    if (midi.CurrentApi() == RtMidiSystem::Api::None) throw Failure(NoMidiSystemText(options.api));
    struct Listed {
        int Number;
        std::string Name;
    };
    const auto list = [&](int count, auto name) {
        std::vector<Listed> ports;
        for (int i = 0; i < count; ++i) {
            std::string text = name(i);
            // An empty --port is found in any name, so without the option the full list appears.
            // The number is the port's position in the system's list, not in the filtered one, so
            // a filter can leave gaps such as 0 and 3.
            if (text.find(options.port) != std::string::npos) ports.push_back({i, std::move(text)});
        }
        return ports;
    };
    const std::vector<Listed> outputs = list(midi.OutputCount(), [&](int i) { return midi.OutputName(i); });
    const std::vector<Listed> inputs = list(midi.InputCount(), [&](int i) { return midi.InputName(i); });
    const std::optional<PortPair> remembered = PairStore().Load();
    if (json) {
        nlohmann::ordered_json doc;
        doc["api"] = RtMidiSystem::ApiName(midi.CurrentApi());
        // The pairs hold pointers so that the two lists are not copied into the loop's temporary
        // list.
        for (const auto& [key, ports] : {std::pair{"outputs", &outputs}, std::pair{"inputs", &inputs}}) {
            doc[key] = nlohmann::ordered_json::array();
            for (const Listed& port : *ports) doc[key].push_back({{"number", port.Number}, {"name", port.Name}});
        }
        // With no remembered pair the key is still written, with the value null, so a reader of
        // the JSON can rely on its being there.
        doc["remembered"] = remembered
                                ? nlohmann::ordered_json{{"output", remembered->Output}, {"input", remembered->Input}}
                                : nlohmann::ordered_json();
        // Port names come from the system and need not be valid UTF-8. By default dump throws on
        // such bytes; here they are replaced, so one odd name does not cost the whole listing.
        streams.out << doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        return Success;
    }
    streams.out << "MIDI system: " << RtMidiSystem::ApiName(midi.CurrentApi()) << '\n';
    const auto print = [&](const char* title, const std::vector<Listed>& ports) {
        streams.out << title << ":\n";
        if (ports.empty()) streams.out << "  (none)\n";
        for (const Listed& port : ports) streams.out << "  " << port.Number << "  " << port.Name << '\n';
    };
    print("Outputs", outputs);
    print("Inputs", inputs);
    if (remembered)
        streams.out << "Remembered: output \"" << remembered->Output << "\", input \"" << remembered->Input << "\"\n";
    return Success;
}

int Find(const Options& options, Streams streams) {
    DeviceSession device(options, streams);
    // An absent device is an answer to this command rather than a Failure, so it returns Differs.
    // A missing MIDI system still throws, from the session's constructor.
    if (!device.Find()) {
        streams.err << "nubi: " << device.NotFound() << '\n';
        return Differs;
    }
    streams.out << "output  " << device.Ports().OpenOutputName() << '\n'
                << "input   " << device.Ports().OpenInputName() << '\n';
    Note(options, streams, "remembered in " + PairStore().File().string());
    return Success;
}

int Read(const Options& options, Streams streams, const std::string& file, bool json) {
    // The form and the target are settled before the device is opened, so a bad file name does not
    // cost a whole transfer.
    json = WritesJson(options, file, json);
    CheckOutput(file);
    const NoteNames notes = json ? LoadNotes(options, streams) : NoteNames();
    const SceneBank bank = ReadDevice(options, streams);
    WriteOutput(options, streams, Output(bank, json, notes), file);
    Note(options, streams, "Read data OK.");
    if (json) WarnOutOfRange(options, streams, bank, "import refuses them until they are mended.");
    return Success;
}

int Send(const Options& options, Streams streams, const std::string& file, bool verify) {
    const NoteNames notes = LoadNotes(options, streams);
    // The file is loaded, checked and packed before the session exists. A bad file or length
    // therefore ends the command while the device still holds its old scenes.
    const SceneBank bank = LoadBank(options, streams, file, notes).Bank;
    WarnOutOfRange(options, streams, bank, "the device gets their low 8 bits.");
    WarnShownNames(options, streams, bank, file);
    const Length length = TransferLength(options);
    TransferBuffer sent{};
    PackDeviceImage(bank, std::span<std::uint8_t, DeviceImageSize>(sent.data(), DeviceImageSize));

    DeviceSession device(options, streams);
    device.FindOrFail();
    NotePartial(options, streams, length, "sending");
    device.WriteOrFail(length.Bytes, sent);
    if (!verify) {
        Note(options, streams, "sent, not checked (--no-verify).");
        return Success;
    }
    // The check gets the same length and buffer as the write, so it compares what was really sent
    // and not the part beyond a short length.
    const SendCheck check = device.Check(length.Bytes, sent, notes);
    if (check.Result == SendCheck::Outcome::NotReadBack) {
        // The device acknowledged the write; only the check is missing.
        Note(options, streams, "Send data OK.");
        streams.err << "nubi: warning: The scenes could not be read back for checking.\n";
        return Success;
    }
    const std::vector<Difference>& rows = check.Differences;
    if (rows.empty()) {
        Note(options, streams, "Send data OK.");
        return Success;
    }
    // The write itself went through, but the device holds other values than were sent. The rows go
    // to standard output and the verdict to the error stream, and the result is Differs.
    PrintDifferences(streams, rows, "sent", DeviceOperand);
    streams.err << "nubi: Send data failed: " << Count(rows.size(), "setting differs", "settings differ")
                << " on the device.\n";
    return Differs;
}

int Show(const Options& options, Streams streams, const std::string& file) {
    const NoteNames notes = LoadNotes(options, streams);
    const SceneBank bank = LoadBank(options, streams, file, notes).Bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const SceneRecord& record = bank[scene];
        if (scene > 1) streams.out << '\n';
        streams.out << "Scene " << scene << ": " << QuotedName(NameOf(record)) << '\n';
        std::vector<std::vector<std::string>> common;
        // The first part of ControlMap holds the settings that belong to the scene as a whole.
        // They have one value each, at entry 0, and so are listed downwards as caption and value.
        for (const FieldId field : ControlMap[0].fields)
            common.push_back({std::string(SettingOf(field).Caption), ShownValue(record, 0, field, notes)});
        PrintTable(streams.out, {"Setting", "Value"}, common, "  ");
        // Starts at 1 because part 0 is printed above. The other parts get a table each, with one
        // row for an entry and one column for a setting.
        for (std::size_t kind = 1; kind < ControlMap.size(); ++kind) {
            const ControlRange& range = ControlMap[kind];
            std::vector<std::string> header{"Control"};
            for (const FieldId field : range.fields) header.emplace_back(SettingOf(field).Caption);
            std::vector<std::vector<std::string>> rows;
            // `first` is the entry's number in the whole scene, not in this part, and the end is
            // not included: a part with first 5 and count 3 would cover entries 5, 6 and 7.
            for (int entry = range.first; entry < range.first + range.count; ++entry) {
                std::vector<std::string> row{EntryText(entry)};
                for (const FieldId field : range.fields) row.push_back(ShownValue(record, entry, field, notes));
                rows.push_back(std::move(row));
            }
            streams.out << '\n';
            PrintTable(streams.out, header, rows, "  ");
        }
    }
    return Success;
}

int Export(const Options& options, Streams streams, const std::string& file, const std::optional<std::string>& output) {
    // Without an output name the JSON goes to standard output. Messages use the error stream, so
    // the text can be piped on unmixed.
    const std::string target = output.value_or(StandardStream);
    if (!IsStandard(target) && HasExtension(target, ".nubi"))
        throw Failure(Named(target, "export writes the JSON form; name the file .json"));
    CheckOutput(target);
    const NoteNames notes = LoadNotes(options, streams);
    const SceneBank bank = LoadBank(options, streams, file, notes).Bank;
    WarnOutOfRange(options, streams, bank, "import refuses them until they are mended.");
    WriteOutput(options, streams, BankToJson(bank, notes), target);
    return Success;
}

int Import(const Options& options, Streams streams, const std::string& file, const std::string& output) {
    CheckOutput(output);
    const NoteNames notes = LoadNotes(options, streams);
    const LoadedBank loaded = LoadBank(options, streams, file, notes);
    // LoadBank also accepts scene files, so the form has to be tested once it has decided. This
    // comes before the write, and the target stays as it was.
    if (!loaded.Json) throw Failure(Named(file, "import reads the JSON form (a text that begins with \"{\")"));
    // The target's name alone decides the form: a .json name gets the JSON written anew, and any
    // other name, or standard output, gets the scene file's bytes.
    WriteOutput(options, streams, Output(loaded.Bank, IsJsonName(output), notes), output);
    return Success;
}

int Diff(const Options& options, Streams streams, const std::string& a, const std::string& b) {
    if (IsStandard(a) && IsStandard(b)) throw Failure("standard input can be only one of A and B");
    const NoteNames notes = LoadNotes(options, streams);
    // Set if either side is the device; it turns on the name warnings, the note on short reads and
    // the conversion before the comparison.
    const bool device = a == DeviceOperand || b == DeviceOperand;
    const auto file = [&](const std::string& operand) {
        SceneBank bank = LoadBank(options, streams, operand, notes).Bank;
        if (device) WarnShownNames(options, streams, bank, operand);
        return bank;
    };
    // What a short read leaves out of the device's image is the other
    // side's, so only what was read is compared.
    SceneBank bankA;
    SceneBank bankB;
    // The file has to be loaded first here although it is the second operand, because ReadDevice
    // needs its bank to fill in what a short read leaves out.
    if (a == DeviceOperand && b != DeviceOperand) {
        bankB = file(b);
        bankA = ReadDevice(options, streams, &bankB);
    } else {
        bankA = a == DeviceOperand ? ReadDevice(options, streams) : file(a);
        // Here `a` is already loaded, so its bank can fill the gaps when `b` is the device. If
        // both are the device there is no file to take them from and both reads leave zeros.
        bankB = b != DeviceOperand ? file(b) : ReadDevice(options, streams, a == DeviceOperand ? nullptr : &bankA);
    }
    if (const std::size_t read = device ? BytesRead(TransferLength(options).Bytes) : DeviceImageSize;
        read < DeviceImageSize)
        Note(options, streams,
             "only the first " + std::to_string(read) + " of the device's " + std::to_string(DeviceImageSize) +
                 " bytes were read (the transfer length); the settings after them were not compared.");
    // Against the device, a file counts as what the device shows once it is
    // sent: names up to their first zero byte, values as their low 8 bits.
    if (device) {
        // Both sides are converted so that they are compared by one measure. A file value of 300
        // becomes 44, its low 8 bits, and equals a 44 read from the device.
        bankA = AsDeviceHoldsIt(bankA);
        bankB = AsDeviceHoldsIt(bankB);
    }
    // Runs on the converted banks, so against the device the table shows the values as the device
    // has them, not as the file spells them.
    const std::vector<Difference> rows = CompareBanks(bankA, bankB, notes);
    if (rows.empty()) {
        Note(options, streams, "No differences.");
        return Success;
    }
    PrintDifferences(streams, rows, Shown(a), Shown(b));
    Note(options, streams, Count(rows.size(), "difference.", "differences."));
    return Differs;
}

int Check(const Options& options, Streams streams, const std::string& file, bool rangesOnly) {
    const NoteNames notes = LoadNotes(options, streams);
    // The last argument lets values out of range through, since reporting them is this command's
    // purpose. A file with problems of another kind still fails in LoadBank.
    const LoadedBank loaded = LoadBank(options, streams, file, notes, true);
    const MappingReport report = CheckMappings(loaded.Bank);
    std::size_t clashes = 0;
    // With only the ranges asked for, `clashes` stays 0, so clashes neither appear in the output
    // nor change the result.
    if (!rangesOnly) {
        for (const Clash& clash : report.Clashes) streams.out << ClashText(clash) << '\n';
        clashes = report.Clashes.size();
    }
    // A JSON file's values are told by their place in it; the bank holds
    // stand-ins for values that are no number.
    std::size_t values = 0;
    if (loaded.Json) {
        for (const JsonProblem& problem : loaded.ValueProblems) streams.out << ProblemText(problem) << '\n';
        values = loaded.ValueProblems.size();
    } else {
        for (const OutOfRange& value : report.OutOfRangeValues) streams.out << OutOfRangeText(value) << '\n';
        values = report.OutOfRangeValues.size();
    }
    if (clashes == 0 && values == 0) {
        Note(options, streams, rangesOnly ? "No values out of range." : "No clashes, no values out of range.");
        return Success;
    }
    // The count of clashes is left out if they were not looked for: "2 clashes, 1 value out of
    // range." becomes "1 value out of range."
    Note(options, streams,
         (rangesOnly ? "" : Count(clashes, "clash", "clashes") + ", ") + Count(values, "value", "values") +
             " out of range.");
    return Differs;
}

int New(const Options& options, Streams streams, const std::string& file, bool json) {
    json = WritesJson(options, file, json);
    CheckOutput(file);
    auto lines = StartupLines(options, "DefPara.ini");
    // Unlike TransferLength, which can fall back on a default length, this command has no other
    // source for its scenes, so an unreadable DefPara.ini ends it.
    if (!lines) throw Failure("DefPara.ini: File not found, neither in the working directory nor in the data folder");
    SceneBank bank;
    // Only the lines are moved out of the pair; the path beside them stays intact for the closing
    // message.
    LoadDefaultScenes(bank, DefaultParams(std::move(lines->first)));
    const NoteNames notes = json ? LoadNotes(options, streams) : NoteNames();
    WriteOutput(options, streams, Output(bank, json, notes), file);
    Note(options, streams, "the defaults of " + lines->second.string() + " written.");
    return Success;
}

int Schema(const Options& options, Streams streams, const std::string& output) {
    // The schema is the same whatever the options say, so the target is the one thing here that
    // can fail. It goes through WriteOutput like the other results, and --backup applies to it
    // too.
    CheckOutput(output);
    WriteOutput(options, streams, JsonSchema(), output);
    return Success;
}

}  // namespace nubi::cli
