// nubi: the device and the scene files from the command line.
#include "NubiVersion.h"
#include "tools/nubi/Commands.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <iostream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace nubi::cli;

constexpr const char* Description =
    "nubi: read, send, compare and check the four scenes of the Pavox Nubi and its scene files.\n"
    "\n"
    "FILE is a scene file (.nubi) or its JSON form (.json, chosen by the extension); diff also\n"
    "takes the word \"device\". Results go to stdout, messages to stderr. Exit status: 0 success,\n"
    "1 a difference, a failed check or no device on `ports`, 2 a usage error or a failure.\n"
    "\n"
    "JSON form: {\"format\": \"nubi-scenes\", \"version\": 1, \"scenes\": [4 scenes]}, each scene\n"
    "{\"name\", \"nameBytes\" (the 12 bytes of the name area), \"alignment\" (3 bytes), \"common\",\n"
    "\"groups\" [4], \"knobs\" [4], \"sliders\" [4], \"pads\" [8], \"keys\" [25]}; every setting under\n"
    "its record name (\"KonbCCNumber\", \"PadMIDICh\", ...) as stored: list positions from 0 (16 is\n"
    "\"Global\"), BendSpeed = speed - 1, KeyTrans = transposition + 13. \"nameBytes\" and \"alignment\"\n"
    "may be left out; the name is written over the start of \"nameBytes\".";

fs::path ProgramFolder(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) self = fs::absolute(argv0, error);
    return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(Description, "nubi");
    app.add_flag_callback(
        "--version",
        [] {
            std::cout << "nubi " << NUBI_VERSION << '\n';
            throw CLI::Success();
        },
        "the program's version");
    app.require_subcommand(1);
    app.fallthrough();
    app.get_formatter()->column_width(34);

    Options options;
    const fs::path programFolder = ProgramFolder(argv[0]);
    options.dataFolders = {programFolder, (programFolder / NUBI_DATA_FROM_BIN).lexically_normal()};

    app.add_option("--port", options.port,
                   "use only the MIDI ports whose names contain TEXT instead of trying every pair")
        ->type_name("TEXT");
    app.add_option("--length", options.length,
                   "bytes of the device image to transfer, 1..1024 (default: \"SceneDataLen\" of DefPara.ini, "
                   "else 1012)")
        ->type_name("N");
    app.add_flag("-q,--quiet", options.quiet, "no messages and no progress bar, only results and errors");
    std::string api;
    app.add_option("--api", api, "the MIDI system (default: ALSA when it answers, else JACK)")
        ->check(CLI::IsMember({"alsa", "jack"}))
        ->type_name("alsa|jack");

    std::string fileA;
    std::string fileB;
    std::string output;
    bool json = false;
    bool noVerify = false;
    std::function<int(Streams)> run;

    auto* ports = app.add_subcommand("ports", "list the MIDI ports and the pair the device answers on");
    ports->callback([&] { run = [&](Streams s) { return Ports(options, s); }; });

    auto* read = app.add_subcommand("read",
                                    "read the device's four scenes into FILE (replaced safely, "
                                    "the old file kept as NAME.BAK in the working directory)");
    read->add_option("FILE", fileA, "the scene file to write")->required();
    read->add_flag("--json", json, "write the JSON form (also chosen by a .json name)");
    read->callback([&] { run = [&](Streams s) { return Read(options, s, fileA, json); }; });

    auto* send = app.add_subcommand("send", "send FILE to the device, then read it back and list what differs");
    send->add_option("FILE", fileA, "a .nubi or .json file")->required()->check(CLI::ExistingFile);
    send->add_flag("--no-verify", noVerify, "do not read back");
    send->callback([&] { run = [&](Streams s) { return Send(options, s, fileA, !noVerify); }; });

    auto* show = app.add_subcommand("show", "the scenes as tables, each setting as the editor's panels show it");
    show->add_option("FILE", fileA, "a .nubi or .json file")->required()->check(CLI::ExistingFile);
    show->callback([&] { run = [&](Streams s) { return Show(options, s, fileA); }; });

    auto* exportCommand = app.add_subcommand("export", "write the JSON form of FILE (to stdout without -o)");
    exportCommand->add_option("FILE", fileA, "a .nubi file")->required()->check(CLI::ExistingFile);
    exportCommand->add_option("-o,--output", output, "the .json file to write")->type_name("OUT.json");
    exportCommand->callback([&] {
        run = [&](Streams s) {
            return Export(options, s, fileA, output.empty() ? std::nullopt : std::optional<fs::path>(output));
        };
    });

    auto* importCommand = app.add_subcommand("import",
                                             "check every value of a JSON file and write it as a .nubi file; "
                                             "on any problem nothing is written");
    importCommand->add_option("FILE", fileA, "a .json file")->required()->check(CLI::ExistingFile);
    importCommand->add_option("-o,--output", output, "the .nubi file to write")->required()->type_name("OUT.nubi");
    importCommand->callback([&] { run = [&](Streams s) { return Import(options, s, fileA, output); }; });

    auto* diff = app.add_subcommand("diff", "every setting that differs between A and B, one row each");
    diff->add_option("A", fileA, "a .nubi or .json file, or \"device\"")->required();
    diff->add_option("B", fileB, "a .nubi or .json file, or \"device\"")->required();
    diff->callback([&] { run = [&](Streams s) { return Diff(options, s, fileA, fileB); }; });

    auto* check = app.add_subcommand("check",
                                     "controls of a scene that send the same message, and values "
                                     "out of range");
    check->add_option("FILE", fileA, "a .nubi or .json file")->required()->check(CLI::ExistingFile);
    check->callback([&] { run = [&](Streams s) { return Check(options, s, fileA); }; });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (app.get_subcommands().empty()) {
            // CLI11 would only say that a command is missing.
            for (int i = 1; i < argc; ++i) {
                const std::string word = argv[i];
                if (word == "--port" || word == "--length" || word == "--api") {
                    ++i;
                } else if (word.empty() || word[0] != '-') {
                    std::cerr << "nubi: unknown command \"" << word << "\"\nRun with --help for more information.\n";
                    return Failed;
                }
            }
        }
        return app.exit(error) == 0 ? Success : Failed;
    }

    if (api == "alsa") options.api = MidiApi::Alsa;
    if (api == "jack") options.api = MidiApi::Jack;
    const Streams streams{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
    try {
        const int status = run(streams);
        std::cout.flush();
        return status;
    } catch (const Failure& failure) {
        std::cout.flush();
        std::cerr << "nubi: " << failure.what() << '\n';
        return Failed;
    }
}
