// fiefdom-cli: drives the game without a window. One command per line from a
// file or standard input; one JSON object per command on standard output.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "cli/driver.h"
#include "cli/sim.h"
#include "core/save/atomic_file.h"
#include "core/util/paths.h"

namespace {

// Goes to standard error, so it never mixes with the JSON on standard output. The 2 is the exit
// code for a bad command line.
int usage() {
    std::cerr << "usage: fiefdom-cli [--user-dir DIR] [--data DIR] [--seed N] [--log FILE] [SCRIPT]\n"
                 "       fiefdom-cli replay [--data DIR] LOG\n"
                 "       fiefdom-cli sim ...\n"
                 "Reads commands (one per line) from SCRIPT or standard input; 'help' lists them.\n"
                 "--log FILE writes the session's command log at the end; replay runs one again.\n";
    return 2;
}

// `fiefdom-cli replay LOG`: runs the log in a fresh user folder and prints one line
// with the final record and whether it equals the logged one.
int replay_main(int argc, char** argv, const std::filesystem::path& default_data) {
    std::filesystem::path data_dir = default_data, file;
    // Starts at 2 because argv[1] is the word "replay". A --data with nothing after it fails the
    // first test and ends in usage, as an unknown option does.
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc)
            data_dir = argv[++i];
        else if (!a.empty() && a[0] == '-')
            return usage();
        else if (file.empty())
            file = a;
        else
            return usage();
    }
    if (file.empty() || data_dir.empty()) return usage();
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    auto text = fief::read_file(file);
    fief::cli::CommandLog log;
    std::string why;
    if (!text || !fief::cli::parse_log(*text, log, why)) {
        out["ok"] = false;
        out["error"] = text ? why : "cannot read " + file.string();
        std::cout << out.dump() << "\n";
        return 1;
    }
    std::error_code ec;
    // The process id and a random number keep replays that run at the same time out of each
    // other's folders. The error_code overloads report a failure without throwing.
    const auto user =
        std::filesystem::temp_directory_path() /
        ("fiefdom-replay-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(user, ec);
    fief::cli::ReplayResult r = fief::cli::replay(log, data_dir, user);
    // The Driver lives inside replay() and is destroyed by now, so its folder can go.
    std::filesystem::remove_all(user, ec);
    out["ok"] = r.ok;
    if (!r.ok) out["error"] = r.error;
    out["lines"] = r.lines;
    out["matches"] = r.matches ? nlohmann::ordered_json(*r.matches) : nlohmann::ordered_json(nullptr);
    // With exceptions off, an empty record gives a discarded value instead of an error, and the
    // state prints as null.
    auto record = nlohmann::ordered_json::parse(r.final_record, nullptr, false);
    out["state"] = record.is_discarded() ? nlohmann::ordered_json(nullptr) : record;
    std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // A log without a final record has nothing to contradict, so it passes when its lines ran; a
    // record that differs gives 1 even though ok is true.
    return r.ok && r.matches.value_or(true) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Both subcommands leave before the option loop, which would take their names for a script
    // file.
    if (argc > 1 && std::string(argv[1]) == "sim") return fief::sim::sim_main(argc, argv);
    std::filesystem::path user_dir = fief::default_user_dir();
    std::filesystem::path data_dir = fief::default_data_dir(fief::executable_path(argv[0]));
    if (argc > 1 && std::string(argv[1]) == "replay") return replay_main(argc, argv, data_dir);
    std::optional<std::uint64_t> seed;
    std::string script;
    std::filesystem::path log_file;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it. When there is none it gives an empty
        // string, which leads to usage for each option: stoull throws on it, --log tests it at
        // once, and the two folders are tested after the loop.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string{}; };
        if (a == "--user-dir")
            user_dir = value();
        else if (a == "--data")
            data_dir = value();
        else if (a == "--log") {
            log_file = value();
            if (log_file.empty()) return usage();
        } else if (a == "--seed") {
            try {
                seed = std::stoull(value());
            } catch (...) {
                return usage();
            }
        } else if (a == "-h" || a == "--help")
            return usage(), 0;
        else if (!a.empty() && a[0] == '-')
            return usage();
        else
            script = a;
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
    // Prompts appear only when the commands come from a terminal, so piped or scripted input gets
    // bare JSON lines.
    const bool interactive = script.empty() && isatty(STDIN_FILENO);

    // Without a seed the run is unpredictable, as before; it is still written down so that the log replays.
    fief::cli::Driver driver(data_dir, user_dir, seed ? *seed : std::random_device{}());

    std::string line;
    if (interactive) std::cout << "> " << std::flush;
    while (std::getline(in, line)) {
        bool quit = false;
        auto out = driver.run_line(line, quit);
        // Blank and comment lines print nothing, so answers pair with commands, not with input
        // lines. The flush lets a program at the other end of a pipe read each answer before it
        // sends the next command.
        if (!out.is_null())
            std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n"
                      << std::flush;
        if (quit) break;
        if (interactive) std::cout << "> " << std::flush;
    }
    // Reached by quit and by the end of input alike. A refused command does not change the exit
    // code; a log that cannot be written does.
    if (!log_file.empty()) {
        std::string why;
        if (!driver.save_log(log_file, why)) {
            std::cerr << "fiefdom-cli: " << why << "\n";
            return 1;
        }
    }
    return 0;
}
