#include "cli/App.h"

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "cli/CliPlatform.h"
#include "cli/Command.h"
#include "cli/CommandHelp.h"
#include "cli/ControlSetter.h"
#include "cli/Json.h"
#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "evaluation/Positioning.h"
#include "form/StatusTexts.h"
#include "ui/ProgramFolders.h"
#include "ui/SettingsStore.h"

namespace zw::cli {

namespace {

struct GlobalOptions {
    std::string home;
    std::string settings;
    std::string today;
    std::vector<std::string> sets;
    std::string locks;
    std::optional<long long> seed;
    std::string answer;
    bool save = false;
    bool json = false;
};

std::vector<int> parseLocks(const std::string& text) {
    std::vector<int> rows;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        const auto row = StrToIntPlain(item);
        if (!row || *row < 1 || *row > kTippRows)
            throw UsageError(ErrorValue(ErrorKind::UsageNotInRange, {"--lock", item, "1", "12"}));
        rows.push_back(*row);
    }
    return rows;
}

void printResult(const GlobalOptions& options, const CliPlatform& platform, const TForm1& form,
                 nlohmann::json& fields, std::ostream& out) {
    if (!options.json)
        return;
    nlohmann::json result = fields.is_object() ? fields : nlohmann::json::object();
    result["messages"] = platform.messages;
    result["status"] = {form.StatusBar1[0], form.StatusBar1[1]};
    out << JsonText(result) << '\n';
}

// "Lesen Sie zuerst die Daten der Ziehungen ein" is the positioning's word about the draw in
// view; a command that shows no view (import among them) would report it as its own failure.
void reportStartupMessages(CliPlatform& platform, const TForm1& form, bool showsView) {
    if (!showsView) {
        const std::string positioning = StatusText(form, kReadDrawsFirst);
        std::erase(platform.messages, positioning);
    }
    for (const std::string& message : platform.messages)
        std::cerr << message << '\n';
    platform.echoMessages = true;
}

}  // namespace

int RunCli(const std::string& selfPath, const std::vector<std::string>& arguments,
           std::ostream& out, std::ostream& err, ChartPngRenderer* chartRenderer) {
    GlobalOptions options;
    CLI::App app{"ziehwerk-cli: the operations of Ziehwerk without a window", "ziehwerk-cli"};
    app.prefix_command();
    app.add_option("--home", options.home, "the program directory");
    app.add_option("--settings", options.settings, "the settings file");
    app.add_option("--today", options.today, "the date taken as today");
    // One value per --set, so that the command may follow it directly.
    app.add_option("--set", options.sets, "NAME=VALUE: set a control before the command")
        ->allow_extra_args(false);
    app.add_option("--lock", options.locks, "lock these tip rows (R[,R...])");
    app.add_option("--seed", options.seed, "the random generator's state");
    app.add_option("--answer", options.answer,
                   "the answer to every yes/no question (default yes, except a question before "
                   "data is destroyed: it is asked on a terminal and otherwise refused)")
        ->check(CLI::IsMember({"yes", "no"}));
    app.add_flag("--save", options.save, "write the settings afterwards");
    app.add_flag("--json", options.json, "print one JSON object");
    app.set_version_flag("--version", std::string("ziehwerk-cli (Ziehwerk) ") + ZIEHWERK_VERSION,
                         "print the program's name and version");

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << '\n';
        return 0;
    } catch (const CLI::CallForHelp&) {
        std::vector<std::string> names;
        for (const Command& c : Commands())
            names.push_back(c.name);
        out << app.help() << '\n'
            << CommandList(names) << '\n'
            << kChoosingWhatACommandActsOn << '\n'
            << kHowToSetTheUpdateServer;
        return 0;
    } catch (const CLI::ParseError& e) {
        err << e.what() << '\n';
        return 2;
    }
    std::vector<std::string> rest = app.remaining();
    if (rest.empty()) {
        err << "ziehwerk-cli: a command is missing (see --help)\n";
        return 2;
    }
    const std::string commandName = rest.front();
    rest.erase(rest.begin());
    const auto& commands = Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Command& c) { return c.name == commandName; });
    if (command == commands.end()) {
        err << "ziehwerk-cli: unknown command \"" << commandName << "\"\n";
        return 2;
    }
    const CommandHelp* help = FindCommandHelp(commandName);
    // Help is answered before start-up, which would read the settings and create a database.
    if (AsksForHelp(rest)) {
        if (help)
            out << CommandUsage(*help);
        else
            out << "Usage: ziehwerk-cli [GLOBAL OPTIONS] " << commandName << " ...\n";
        return 0;
    }

    CliPlatform platform;
    if (!options.answer.empty())
        platform.answer = options.answer == "yes";
    // A question is put to a person only when the run talks to the terminal itself (not when it
    // runs inside another program that collects its output).
    platform.terminal =
        &err == &std::cerr && isatty(STDIN_FILENO) != 0 && isatty(STDERR_FILENO) != 0;
    std::string today = options.today;
    if (today.empty())
        if (const char* env = std::getenv("ZIEHWERK_TODAY"))
            today = env;
    if (!today.empty()) {
        const auto date = ParseIsoOrGermanDate(today);
        if (!date) {
            err << "ziehwerk-cli: --today: \"" << today << "\" is not a date\n";
            return 2;
        }
        platform.todayOverride = *date;
    }

    FolderEnvironment environment = FolderEnvironment::FromProcess(selfPath);
    if (!options.home.empty())
        environment.homeOverride = options.home;
    const ProgramFolders folders = FindProgramFolders(environment);
    if (const auto missing = MissingProgramFiles(folders)) {
        err << "ziehwerk-cli: " << *missing << '\n';
        return 1;
    }
    const std::string settings =
        options.settings.empty() ? SettingsStore::DefaultPath() : options.settings;
    MainForm main(platform, folders, settings);
    platform.words = [&main](const ErrorValue& error) { return ErrorText(main.form, error); };
    // Without a window the number-selection dialog is confirmed as it stands.
    main.Form6.showModal = [](TForm6&) { return ModalResult::Ok; };
    nlohmann::json fields = nlohmann::json::object();
    Context context{main, platform, rest, options.json, fields, out, chartRenderer};

    try {
        StartupOptions startup;
        startup.runUpdate = false;  // only the command "update" asks the service
        // Start-up's messages are held back until it is clear whether the command has a use
        // for them.
        platform.echoMessages = false;
        main.FormShow({}, startup);
        if (main.startFailed) {
            reportStartupMessages(platform, main.form, false);
            printResult(options, platform, main.form, fields, out);
            return 1;
        }
        for (const std::string& assignment : options.sets)
            SetControl(main, assignment);
        if (!options.locks.empty())
            for (int row : parseLocks(options.locks))
                main.form.Label(kTippSchein[static_cast<std::size_t>(row - 1)].rowLabel)
                    .fontColour = kClRed;
        if (options.seed)
            main.form.RandSeed = static_cast<std::uint32_t>(*options.seed);
        main.Run([&] { SpeedButton5Click(main.form); });
        reportStartupMessages(platform, main.form, help && help->showsView);

        const int status = command->run(context);
        if (options.save) {
            if (const auto error = main.FormClose()) {
                platform.showMessage(*error);
                printResult(options, platform, main.form, fields, out);
                return 1;
            }
        }
        printResult(options, platform, main.form, fields, out);
        return status;
    } catch (const UsageError& e) {
        err << "ziehwerk-cli: " << ErrorText(main.form, e.error()) << '\n';
        return 2;
    }
}

}  // namespace zw::cli
