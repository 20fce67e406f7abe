// fiefdom-cli: drives the game without a window. One command per line from a
// file or standard input; one JSON object per command on standard output.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <string>

#include "core/game/commands.h"
#include "core/game/services.h"
#include "core/ports/recording_shell.h"
#include "core/ports/scripted_ad_service.h"
#include "cli/sim.h"
#include "core/util/paths.h"

namespace {

int usage() {
    std::cerr << "usage: fiefdom-cli [--user-dir DIR] [--data DIR] [--seed N] [SCRIPT]\n"
                 "Reads commands (one per line) from SCRIPT or standard input; 'help' lists them.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "sim") return fief::sim::sim_main(argc, argv);
    std::filesystem::path user_dir = fief::default_user_dir();
    std::filesystem::path data_dir = fief::default_data_dir(fief::executable_path(argv[0]));
    std::optional<std::uint64_t> seed;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string{}; };
        if (a == "--user-dir") user_dir = value();
        else if (a == "--data") data_dir = value();
        else if (a == "--seed") {
            try {
                seed = std::stoull(value());
            } catch (...) {
                return usage();
            }
        } else if (a == "-h" || a == "--help") return usage(), 0;
        else if (!a.empty() && a[0] == '-') return usage();
        else script = a;
    }
    if (user_dir.empty() || data_dir.empty()) return usage();

    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::cerr << "fiefdom-cli: cannot open " << script << "\n";
            return 1;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;
    const bool interactive = script.empty() && isatty(STDIN_FILENO);

    fief::RecordingShell shell;
    fief::ManualClock clock;
    fief::ScriptedAdService ads;  // results arrive through the `ad CODE` command
    fief::RecordingStoreService store;
    fief::Services services({shell, clock, ads, store}, {data_dir, user_dir, seed});
    services.error_log.echo = false;
    fief::CommandTable commands = fief::all_commands(shell);
    commands.add("help", "help", [&commands](const fief::CommandArgs&, fief::CommandResult& out) {
        out.data["commands"] = commands.usages();
    });
    commands.add("quit", "quit", [](const fief::CommandArgs&, fief::CommandResult& out) { out.quit = true; });

    std::string line;
    if (interactive) std::cout << "> " << std::flush;
    while (std::getline(in, line)) {
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            if (interactive) std::cout << "> " << std::flush;
            continue;
        }
        shell.clear_log();
        services.error_log.lines.clear();
        fief::CommandResult r = commands.run(line);
        services.game.end_frame();

        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        out["ok"] = r.ok;
        if (!r.ok) out["error"] = r.error;
        nlohmann::ordered_json messages = nlohmann::ordered_json::array();
        for (const auto& m : shell.messages) messages.push_back(m.text);
        out["messages"] = messages;
        if (shell.has_question()) out["question"] = shell.question();
        if (!shell.scenes.empty()) out["scene"] = shell.scenes.back();
        if (!shell.pages.empty()) out["pages"] = shell.pages;
        if (!services.error_log.lines.empty()) out["log"] = services.error_log.lines;
        for (auto it = r.data.begin(); it != r.data.end(); ++it) out[it.key()] = it.value();
        std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n" << std::flush;
        if (r.quit) break;
        if (interactive) std::cout << "> " << std::flush;
    }
    return 0;
}
