#include "tools/nubi/Commands.h"

#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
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
#include "tools/nubi/Output.h"
#include "tools/nubi/PairStore.h"
#include "tools/nubi/PortSelection.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <ostream>

namespace nubi::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* NotFoundText = "Pavox Nubi Device is not exist.";

void Note(const Options& options, Streams streams, const std::string& text) {
    if (!options.quiet) streams.err << text << '\n';
}

bool IsJsonName(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return extension == ".json";
}

std::string Named(const fs::path& file, const std::string& what) { return file.string() + ": " + what; }

// A start-up file's lines, or none when it cannot be read; `why` then
// says what is wrong, naming what stands there when it is no file.
std::optional<LineList> StartupLines(const Options& options, const char* name, std::string* why = nullptr) {
    const fs::path path = FindStartupFile(name, options.dataFolders);
    try {
        return LineList::FromFile(path);
    } catch (const FileError& error) {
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
    if (auto lines = StartupLines(options, "NotePara.ini", &why)) return NoteNames(std::move(*lines));
    Note(options, streams, "nubi: " + why + "; notes are shown by number.");
    return {};
}

// "SceneDataLen" as the editor reads it, or --length. Lengths the transfer
// buffer cannot serve are refused rather than sent.
std::int32_t TransferLength(const Options& options) {
    std::int32_t length = DefaultSceneDataLen;
    if (options.length) {
        length = *options.length;
    } else if (auto lines = StartupLines(options, "DefPara.ini")) {
        length = DefaultParams(std::move(*lines)).SceneDataLen();
    }
    if (!TransferLengthFits(length))
        throw Failure("the transfer length " + std::to_string(length) + " is outside " +
                      std::to_string(MinimumTransferLength) + ".." + std::to_string(MaximumTransferLength));
    return length;
}

SceneBank LoadBank(Streams streams, const fs::path& file) {
    SceneBank bank;
    try {
        if (!IsJsonName(file)) {
            ReadBankFromFile(bank, file);
            return bank;
        }
        const JsonImport result = BankFromJson(ReadTextFile(file));
        if (result.Ok()) return result.Bank;
        for (const JsonProblem& problem : result.Problems)
            streams.err << "nubi: " << Named(file, ProblemText(problem)) << '\n';
        throw Failure(Named(file, std::to_string(result.Problems.size()) +
                                      (result.Problems.size() == 1 ? " problem" : " problems") + "; nothing done"));
    } catch (const FileError& error) {
        throw Failure(Named(file, error.Reason()));
    }
}

void SaveBank(const SceneBank& bank, const fs::path& file, bool json) {
    try {
        if (json) {
            WriteTextFile(BankToJson(bank), file);
        } else {
            WriteBankToFile(bank, file);
        }
    } catch (const FileError& error) {
        throw Failure(Named(file, error.Reason()));
    }
}

// A failed transfer's message and, where the link can tell, why.
std::string FailedText(const char* what, DeviceLink::Failure failure) {
    std::string text = std::string(what) + " failed.";
    switch (failure) {
    case DeviceLink::Failure::OtherMessages:
        return text +
               "\nOther MIDI messages arrived during the transfer (a control was moved, or another program sent "
               "MIDI). Trying again without touching the device helps.";
    case DeviceLink::Failure::NoAnswer: return text + "\nThe device stopped answering.";
    case DeviceLink::Failure::WrongReply: return text + "\nThe device answered out of turn.";
    case DeviceLink::Failure::SendFailed: return text + "\nThe MIDI system did not take a message.";
    case DeviceLink::Failure::BadLength:
    case DeviceLink::Failure::None: break;
    }
    return text;
}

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

RtMidiSystem::Api ToRtMidi(MidiApi api) {
    switch (api) {
    case MidiApi::Alsa: return RtMidiSystem::Api::Alsa;
    case MidiApi::Jack: return RtMidiSystem::Api::Jack;
    case MidiApi::Automatic: break;
    }
    return RtMidiSystem::Api::Automatic;
}

// The device behind the chosen ports, found with the identify exchange.
class DeviceSession {
public:
    DeviceSession(const Options& options, Streams streams)
        : midi_(ToRtMidi(options.api), "Nubi Command Line"),
          ports_(midi_, options.port),
          link_(ports_),
          progress_(streams.err, streams.errIsTerminal && !options.quiet) {
        if (midi_.CurrentApi() == RtMidiSystem::Api::None) throw Failure("no MIDI system answers");
        link_.Progress = [this](bool visible, int percent) { progress_.Show(visible, percent); };
        link_.Starting = [this](DeviceLink::Step step) { progress_.SetLabel(StepLabel(step)); };
        link_.LoadPair = [] { return LoadPair(PairFile()); };
        link_.SavePair = [](const PortPair& pair) { SavePair(PairFile(), pair); };
        if (!options.port.empty() && (ports_.OutputCount() == 0 || ports_.InputCount() == 0))
            throw Failure("no MIDI output and input pair has \"" + options.port + "\" in its names");
    }

    RtMidiSystem& Midi() { return midi_; }
    PortSelection& Ports() { return ports_; }

    bool Find() { return link_.DetectDevice(IdentifyAnswer) == 0; }

    void FindOrFail() {
        if (!Find()) throw Failure(NotFoundText);
    }

    void ReadOrFail(std::int32_t length, TransferBuffer& buffer) {
        if (ReadImage(link_, length, buffer) != 0) throw Failure(FailedText("Read data", link_.LastFailure()));
    }

    void WriteOrFail(std::int32_t length, const TransferBuffer& buffer) {
        link_.Starting(DeviceLink::Step::Write);
        if (link_.WriteDeviceData(length, buffer) != 0) throw Failure(FailedText("Send data", link_.LastFailure()));
    }

    SendCheck Check(std::int32_t length, const TransferBuffer& sent, const NoteNames& notes) {
        return CheckSend(link_, length, sent, notes);
    }

private:
    RtMidiSystem midi_;
    PortSelection ports_;
    DeviceLink link_;
    ProgressBar progress_;
};

// The device's image; with a length below the image, the bytes past it are
// `unread`'s, so that they compare equal to whatever that stands for.
SceneBank ReadDevice(const Options& options, Streams streams, const SceneBank* unread = nullptr) {
    const std::int32_t length = TransferLength(options);
    DeviceSession device(options, streams);
    device.FindOrFail();
    TransferBuffer buffer{};
    if (unread) PackDeviceImage(*unread, std::span<std::uint8_t, DeviceImageSize>(buffer.data(), DeviceImageSize));
    device.ReadOrFail(length, buffer);
    SceneBank bank;
    UnpackDeviceImage(std::span<const std::uint8_t, DeviceImageSize>(buffer.data(), DeviceImageSize), bank);
    return bank;
}

SceneBank LoadOperand(const Options& options, Streams streams, const std::string& operand) {
    if (operand == DeviceOperand) return ReadDevice(options, streams);
    return LoadBank(streams, operand);
}

void PrintDifferences(Streams streams, const std::vector<Difference>& rows, const std::string& a,
                      const std::string& b) {
    std::vector<std::vector<std::string>> cells;
    for (const Difference& row : rows)
        cells.push_back({std::to_string(row.Scene), row.Control, row.Setting, row.ValueA, row.ValueB});
    PrintTable(streams.out, {"Scene", "Control", "Setting", a, b}, cells);
}

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

void WarnOutOfRange(const Options& options, Streams streams, const SceneBank& bank, const std::string& consequence) {
    const MappingReport report = CheckMappings(bank);
    if (report.OutOfRangeValues.empty()) return;
    Note(options, streams,
         "nubi: warning: " + Count(report.OutOfRangeValues.size(), "value is", "values are") +
             " out of range (see nubi check); " + consequence);
}

}  // namespace

int Ports(const Options& options, Streams streams) {
    DeviceSession device(options, streams);
    RtMidiSystem& midi = device.Midi();
    streams.out << "MIDI system: " << RtMidiSystem::ApiName(midi.CurrentApi()) << '\n';
    const auto list = [&](const char* title, int count, auto name) {
        streams.out << title << ":\n";
        if (count == 0) streams.out << "  (none)\n";
        for (int i = 0; i < count; ++i) streams.out << "  " << i << "  " << name(i) << '\n';
    };
    list("Outputs", midi.OutputCount(), [&](int i) { return midi.OutputName(i); });
    list("Inputs", midi.InputCount(), [&](int i) { return midi.InputName(i); });
    if (!device.Find()) {
        streams.out << "The device answers on no pair.\n";
        return Differs;
    }
    streams.out << "The device answers on output \"" << device.Ports().OpenOutputName() << "\" and input \""
                << device.Ports().OpenInputName() << "\".\n";
    return Success;
}

int Read(const Options& options, Streams streams, const fs::path& file, bool json) {
    // The form follows the name too, so that what nubi writes it reads back.
    if (json && file.extension() == ".nubi")
        throw Failure(Named(file, "--json writes the JSON form; name the file .json"));
    json = json || IsJsonName(file);
    const SceneBank bank = ReadDevice(options, streams);
    SaveBank(bank, file, json);
    Note(options, streams, "Read data OK.");
    if (json) WarnOutOfRange(options, streams, bank, "import refuses them until they are mended.");
    return Success;
}

int Send(const Options& options, Streams streams, const fs::path& file, bool verify) {
    const SceneBank bank = LoadBank(streams, file);
    WarnOutOfRange(options, streams, bank, "the device gets their low 8 bits.");
    const std::int32_t length = TransferLength(options);
    TransferBuffer sent{};
    PackDeviceImage(bank, std::span<std::uint8_t, DeviceImageSize>(sent.data(), DeviceImageSize));

    DeviceSession device(options, streams);
    device.FindOrFail();
    device.WriteOrFail(length, sent);
    if (!verify) {
        Note(options, streams, "Send data OK.");
        return Success;
    }
    const SendCheck check = device.Check(length, sent, LoadNotes(options, streams));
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
    PrintDifferences(streams, rows, "sent", DeviceOperand);
    streams.err << "nubi: Send data failed: " << Count(rows.size(), "setting differs", "settings differ")
                << " on the device.\n";
    return Differs;
}

int Show(const Options& options, Streams streams, const fs::path& file) {
    const SceneBank bank = LoadBank(streams, file);
    const NoteNames notes = LoadNotes(options, streams);
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const SceneRecord& record = bank[scene];
        if (scene > 1) streams.out << '\n';
        streams.out << "Scene " << scene << ": " << QuotedName(NameOf(record)) << '\n';
        std::vector<std::vector<std::string>> common;
        for (const FieldId field : ControlMap[0].fields)
            common.push_back({std::string(SettingOf(field).Caption), ShownValue(record, 0, field, notes)});
        PrintTable(streams.out, {"Setting", "Value"}, common, "  ");
        for (std::size_t kind = 1; kind < ControlMap.size(); ++kind) {
            const ControlRange& range = ControlMap[kind];
            std::vector<std::string> header{"Control"};
            for (const FieldId field : range.fields) header.emplace_back(SettingOf(field).Caption);
            std::vector<std::vector<std::string>> rows;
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

int Export(const Options& options, Streams streams, const fs::path& file, const std::optional<fs::path>& output) {
    if (output && output->extension() == ".nubi")
        throw Failure(Named(*output, "export writes the JSON form; name the file .json"));
    const SceneBank bank = LoadBank(streams, file);
    WarnOutOfRange(options, streams, bank, "import refuses them until they are mended.");
    if (!output) {
        streams.out << BankToJson(bank);
        return Success;
    }
    SaveBank(bank, *output, true);
    return Success;
}

int Import(const Options&, Streams streams, const fs::path& file, const fs::path& output) {
    if (!IsJsonName(file)) throw Failure(Named(file, "import reads the JSON form (a .json file)"));
    SaveBank(LoadBank(streams, file), output, IsJsonName(output));
    return Success;
}

int Diff(const Options& options, Streams streams, const std::string& a, const std::string& b) {
    // What a short read leaves out of the device's image is the other
    // side's, so only what was read is compared.
    SceneBank bankA;
    SceneBank bankB;
    if (a == DeviceOperand && b != DeviceOperand) {
        bankB = LoadBank(streams, b);
        bankA = ReadDevice(options, streams, &bankB);
    } else {
        bankA = LoadOperand(options, streams, a);
        bankB = b == DeviceOperand && a != DeviceOperand ? ReadDevice(options, streams, &bankA)
                                                         : LoadOperand(options, streams, b);
    }
    const bool withDevice = a == DeviceOperand || b == DeviceOperand;
    if (const std::size_t read = withDevice ? BytesRead(TransferLength(options)) : DeviceImageSize;
        read < DeviceImageSize)
        Note(options, streams,
             "nubi: only the first " + std::to_string(read) + " of the device's " + std::to_string(DeviceImageSize) +
                 " bytes were read (the transfer length); the settings after them were not compared.");
    // Against the device, a file counts as the device would hold it once sent.
    if (a == DeviceOperand || b == DeviceOperand) {
        bankA = AsDeviceHoldsIt(bankA);
        bankB = AsDeviceHoldsIt(bankB);
    }
    const std::vector<Difference> rows = CompareBanks(bankA, bankB, LoadNotes(options, streams));
    if (rows.empty()) {
        Note(options, streams, "No differences.");
        return Success;
    }
    PrintDifferences(streams, rows, a, b);
    Note(options, streams, Count(rows.size(), "difference.", "differences."));
    return Differs;
}

int Check(const Options& options, Streams streams, const fs::path& file) {
    const MappingReport report = CheckMappings(LoadBank(streams, file));
    for (const Clash& clash : report.Clashes) streams.out << ClashText(clash) << '\n';
    for (const OutOfRange& value : report.OutOfRangeValues) streams.out << OutOfRangeText(value) << '\n';
    if (report.Clean()) {
        Note(options, streams, "No clashes, no values out of range.");
        return Success;
    }
    Note(options, streams,
         Count(report.Clashes.size(), "clash", "clashes") + ", " +
             Count(report.OutOfRangeValues.size(), "value", "values") + " out of range.");
    return Differs;
}

}  // namespace nubi::cli
