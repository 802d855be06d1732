// nubi: the device and the scene files from the command line.
#include "NubiVersion.h"
#include "scene/StartupFiles.h"
#include "tools/nubi/Commands.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <iostream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace nubi::cli;

// Where the schema is: beside the program in a build, else in the data folder.
fs::path SchemaPath(const std::vector<fs::path>& dataFolders) {
    // Errors from exists go into this object instead of being thrown, so an unreadable folder
    // counts as one without the schema.
    std::error_code ignored;
    for (const fs::path& folder : dataFolders)
        if (fs::exists(folder / SchemaFileName, ignored)) return folder / SchemaFileName;
    // No folder has the file, so the last one is named as the place where it would be. The list
    // must not be empty, since back() on an empty vector is undefined.
    return dataFolders.back() / SchemaFileName;
}

// Built at run time because the schema's path goes into the text. The exit statuses and the word
// "device" are written out by hand here, so a change to the constants in Commands.h has to be
// repeated in this text.
std::string Description(const fs::path& schema) {
    return "nubi: read, send, compare and check the four scenes of the Pavox Nubi and its scene files.\n"
           "\n"
           "FILE is a scene file or its JSON form, told apart by content (the JSON form begins with\n"
           "\"{\"; a scene file is 3920 bytes or more) unless --format says; \"-\" is standard input,\n"
           "and \"-o -\" (or \"read -\") standard output. diff also takes the word \"device\". Results go\n"
           "to stdout, messages to stderr. Exit status: 0 success; 1 a difference, a clash or a value\n"
           "out of range, a verify that found differences, or no answer to find; 2 a usage error or a\n"
           "failure. No backups unless --backup.\n"
           "\n"
           "JSON form (version 2; version 1 files are read too): {\"format\": \"nubi-scenes\",\n"
           "\"version\": 2, \"scenes\": [4 scenes]}, each scene {\"name\", \"common\", \"groups\" [4],\n"
           "\"knobs\" [4], \"sliders\" [4], \"pads\" [8], \"keys\" [25]}, each control object labelled\n"
           "(\"control\": \"Key-17\") with every setting under its record name as the panels show it:\n"
           "channels 1..16 or \"Global\", list settings by item text (\"Toggle\", \"Note\", \"Heavy\"),\n"
           "BendSpeed 1..4, KeyTrans -12..12, a Note pad's number by note name or number. \"nameBytes\"\n"
           "(the 12 bytes of the name area) and \"nameLength\" appear where the area holds more than\n"
           "the name; a changed \"name\" gets zeros behind it. JSON Schema: " +
           schema.string() + " (also: nubi schema).";
}

}  // namespace

// Parsing and running are two steps: the parser fills local variables and stores the chosen
// command in `run`, then the command is called once the options are complete. Usage errors end in
// the first try block, failures of the command in the second.
int main(int argc, char** argv) {
    Options options;
    // Needed before the parser is made, because its description names the schema's path.
    options.dataFolders = nubi::ToolDataFolders(argv[0], NUBI_DATA_FROM_BIN);

    CLI::App app(Description(SchemaPath(options.dataFolders)), "nubi");
    // Throwing CLI::Success leaves the parser at once, so --version works without a command; the
    // first handler below turns it into the exit status.
    app.add_flag_callback(
        "-V,--version",
        [] {
            std::cout << "nubi " << NUBI_VERSION << '\n';
            throw CLI::Success();
        },
        "print the program's version and exit");
    // Exactly one command: none, or a second one, is a usage error.
    app.require_subcommand(1);
    // Lets an option the command does not know go up to the program, so "nubi show FILE --format
    // json" works as well as "nubi --format json show FILE". Subcommands take this setting over
    // when they are created, so it has to stand before the first add_subcommand.
    app.fallthrough();
    app.get_formatter()->column_width(30);

    app.add_option("--port", options.port,
                   "use only the MIDI ports whose names contain TEXT instead of trying every pair")
        ->type_name("TEXT");
    // The optional stays empty when the option is not given, which lets a command tell that from a
    // number.
    app.add_option("--length", options.length,
                   "bytes of the device image to transfer, 1..1024 (default: \"SceneDataLen\" of DefPara.ini, "
                   "else 1012)")
        ->type_name("N");
    app.add_flag("-q,--quiet", options.quiet, "no messages and no progress bar, only results and errors");
    std::string api;
    // The empty description keeps the validator's own list of words out of the help, where
    // type_name already shows them. The word is turned into an enum value after parsing.
    app.add_option("--api", api, "the MIDI system, alsa or jack (default: ALSA when it answers, else JACK)")
        ->check(CLI::IsMember({"alsa", "jack"}).description(""))
        ->type_name("alsa|jack");
    std::string form;
    app.add_option("--format", form, "take FILE arguments as scene files or the JSON form, not by content")
        ->check(CLI::IsMember({"nubi", "json"}).description(""))
        ->type_name("nubi|json");
    app.add_flag("--backup", options.backup, "keep a file replaced as NAME.BAK beside it (replaced each time)");

    // Shared by the subcommands, which is possible because only one of them runs. `flag` means
    // --no-verify for send and --ranges-only for check. The parser and the stored command hold
    // references to these variables, so they must live until the command has ended.
    std::string fileA;
    std::string fileB;
    std::string output;
    bool json = false;
    bool flag = false;
    std::function<int(Streams)> run;

    auto* ports = app.add_subcommand("ports", "list the MIDI ports by number and name; sends nothing");
    ports->add_flag("--json", json, "as a JSON object");
    // The callback only stores the call. The inner lambda also refers to main's variables, so it
    // sees `options` as it is when `run` is called, with --api and --format already applied.
    ports->callback([&] { run = [&](Streams s) { return Ports(options, s, json); }; });

    auto* find = app.add_subcommand(
        "find", "look for the device on the ports (identify exchange), print the pair and remember it");
    find->callback([&] { run = [&](Streams s) { return Find(options, s); }; });

    auto* read = app.add_subcommand("read", "read the device's four scenes into FILE (\"-\": stdout)");
    read->add_option("FILE", fileA, "the file to write")->required();
    read->add_flag("--json", json, "write the JSON form (also chosen by a .json name)");
    read->callback([&] { run = [&](Streams s) { return Read(options, s, fileA, json); }; });

    auto* send = app.add_subcommand("send", "send FILE to the device, then read it back and list what differs");
    send->add_option("FILE", fileA, "a scene file or its JSON form")->required();
    send->add_flag("--no-verify", flag, "do not read back");
    // The option is negative and the parameter positive: without --no-verify `flag` is false and
    // Send gets verify = true.
    send->callback([&] { run = [&](Streams s) { return Send(options, s, fileA, !flag); }; });

    auto* show = app.add_subcommand("show", "the scenes as tables, each setting as the editor's panels show it");
    show->add_option("FILE", fileA, "a scene file or its JSON form")->required();
    show->callback([&] { run = [&](Streams s) { return Show(options, s, fileA); }; });

    auto* exportCommand = app.add_subcommand("export", "write the JSON form of FILE (to stdout without -o)");
    exportCommand->add_option("FILE", fileA, "a scene file (or an older JSON form)")->required();
    exportCommand->add_option("-o,--output", output, "the JSON file to write, \"-\" for stdout")->type_name("OUT");
    exportCommand->callback([&] {
        run = [&](Streams s) {
            // An empty string stands for "no -o" and becomes nullopt; "-" is handed on as it is.
            return Export(options, s, fileA, output.empty() ? std::nullopt : std::optional<std::string>(output));
        };
    });

    auto* importCommand = app.add_subcommand("import",
                                             "check every value of a JSON file and write it as a scene file; "
                                             "on any problem nothing is written");
    importCommand->add_option("FILE", fileA, "the JSON form")->required();
    // Required here, unlike in export, so a scene file goes to stdout only when "-" is asked for.
    importCommand->add_option("-o,--output", output, "the scene file to write, \"-\" for stdout")
        ->required()
        ->type_name("OUT");
    importCommand->callback([&] { run = [&](Streams s) { return Import(options, s, fileA, output); }; });

    auto* diff = app.add_subcommand("diff", "every setting that differs between A and B, one row each");
    diff->add_option("A", fileA, "a file, \"-\" or \"device\"")->required();
    diff->add_option("B", fileB, "a file, \"-\" or \"device\"")->required();
    diff->callback([&] { run = [&](Streams s) { return Diff(options, s, fileA, fileB); }; });

    auto* check = app.add_subcommand("check",
                                     "controls of a scene that send the same message, and values "
                                     "out of range");
    check->add_option("FILE", fileA, "a scene file or its JSON form")->required();
    check->add_flag("--ranges-only", flag, "only values out of range (for files that reuse messages on purpose)");
    check->callback([&] { run = [&](Streams s) { return Check(options, s, fileA, flag); }; });

    auto* newCommand = app.add_subcommand("new", "write the shipped defaults (DefPara.ini) into FILE");
    newCommand->add_option("FILE", fileA, "the file to write")->required();
    newCommand->add_flag("--json", json, "write the JSON form (also chosen by a .json name)");
    newCommand->callback([&] { run = [&](Streams s) { return New(options, s, fileA, json); }; });

    auto* schema = app.add_subcommand("schema", "print the JSON Schema of the JSON form");
    schema->add_option("-o,--output", output, "the file to write instead")->type_name("OUT");
    // Without -o the command gets the word for standard output itself, so Schema needs no separate
    // case for a missing name.
    schema->callback([&] { run = [&](Streams s) { return Schema(options, s, output.empty() ? "-" : output); }; });

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {  // --help, --version
        // CLI::Success derives from CLI::ParseError, so this handler must stay before the next
        // one, or --help would end as a usage error. exit() prints the help when that was asked
        // for and returns 0.
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        // No command was recognised, so the first word that is neither an option nor an option's
        // value is taken for a mistyped one. For "nubi --port Nubi raed x" the loop skips "--port"
        // and "Nubi" and reports "raed".
        if (app.get_subcommands().empty()) {
            // CLI11 would only say that a command is missing.
            for (int i = 1; i < argc; ++i) {
                const std::string word = argv[i];
                // These are the program's options that take a value as the next word. A new one
                // has to be added here, or its value would be reported as an unknown command. The
                // form "--port=TEXT" is one word beginning with "-" and is passed over as a whole.
                if (word == "--port" || word == "--length" || word == "--api" || word == "--format") {
                    ++i;
                } else if (word.empty() || word[0] != '-') {
                    std::cerr << "nubi: unknown command \"" << word << "\"; see nubi --help\n";
                    return Failed;
                }
            }
        }
        // Reached for errors after a known command, and when the line holds nothing but options.
        std::cerr << "nubi: " << error.what() << "; see nubi --help\n";
        return Failed;
    }

    // Without --api or --format the words are empty, no comparison matches, and the defaults
    // Automatic and ByContent stay.
    if (api == "alsa") options.api = MidiApi::Alsa;
    if (api == "jack") options.api = MidiApi::Jack;
    if (form == "nubi") options.form = FileForm::Scenes;
    if (form == "json") options.form = FileForm::Json;
    // The test is on stderr, not stdout, so sending the results to a file or a pipe does not
    // change it.
    const Streams streams{std::cin, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
    try {
        // `run` is set whenever parsing succeeded, because a command is required and each one's
        // callback stores its call.
        const int status = run(streams);
        std::cout.flush();
        return status;
    } catch (const Failure& failure) {
        // Brings out results already printed before the error line, which keeps their order when
        // both streams go to the same place.
        std::cout.flush();
        std::cerr << "nubi: " << failure.what() << '\n';
        return Failed;
    }
}
