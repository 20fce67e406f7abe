// Broken data files: a missing file, a top level that is not an object, a data
// list that is not a list, cut-off text, rows of the wrong types, rows without
// their keys and huge figures. The game starts with the error line, keeps the
// rest, and runs on the levels it kept play on soundly.
#include <fstream>
#include <limits>

#include "command_soak.h"
#include "core/fixture.h"
#include "invariants.h"

namespace fief::test {
namespace {

namespace fs = std::filesystem;

const char* const data_files[] = {"难度表.json", "任务表.json", "商品表.json", "悬赏表.json", "奇观表.json"};

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Applies `f` to every value of every row.
nlohmann::json map_rows(nlohmann::json doc, const std::function<void(nlohmann::json&)>& f) {
    if (doc.is_object() && doc.contains("data") && doc["data"].is_array())
        for (auto& row : doc["data"])
            if (row.is_object())
                for (auto& [k, v] : row.items()) f(v);
    return doc;
}

nlohmann::json other_type(const nlohmann::json& v) {
    if (v.is_number()) return "x";
    if (v.is_string()) return 123;
    if (v.is_array()) return nlohmann::json::object();
    if (v.is_object()) return nlohmann::json::array({1, "a"});
    if (v.is_boolean()) return "true";
    return 1.5;
}

struct Fault {
    const char* name;
    // The broken text from the shipped one; null text means "remove the file".
    std::function<std::optional<std::string>(const std::string& shipped)> make;
    const char* expected_line;  // the error line it must log, or null
    bool needs_rows;            // only meaningful when the shipped file has rows
};

std::vector<Fault> faults() {
    using J = nlohmann::json;
    auto parsed = [](const std::string& s) { return J::parse(s, nullptr, false); };
    return {
        {"missing", [](const std::string&) { return std::nullopt; }, "文件路径错误", false},
        {"list at the top", [](const std::string&) { return std::string("[1, 2, 3]"); }, "文件读写错误", false},
        {"data not a list", [](const std::string&) { return std::string(R"({"data": 5})"); }, "文件读写错误", false},
        {"cut off", [](const std::string& s) { return s.substr(0, s.size() / 2); }, "文件读写错误", false},
        {"empty", [](const std::string&) { return std::string(); }, "文件读写错误", false},
        {"rows of other types",
         [&](const std::string& s) {
             return map_rows(parsed(s), [](J& v) { v = other_type(v); }).dump();
         },
         nullptr, true},
        {"rows without keys",
         [&](const std::string& s) {
             J doc = parsed(s);
             for (auto& row : doc["data"]) {
                 if (!row.is_object()) continue;
                 J kept = J::object();
                 int i = 0;
                 for (auto& [k, v] : row.items())
                     if (i++ % 2) kept[k] = v;
                 row = kept;
             }
             doc["data"].push_back(J::object());
             doc["data"].push_back(nullptr);
             return doc.dump();
         },
         nullptr, true},
        {"huge figures",
         [&](const std::string& s) {
             int n = 0;
             return map_rows(parsed(s), [&n](J& v) {
                        if (!v.is_number()) return;
                        switch (n++ % 4) {
                            case 0: v = std::numeric_limits<std::int64_t>::max(); break;
                            case 1: v = 1e300; break;
                            case 2: v = -1'000'000'000'000'000'000LL; break;
                            default: v = 4'000'000'000LL; break;
                        }
                    })
                 .dump();
         },
         nullptr, true},
    };
}

// Plays short random runs on what the broken catalogue offers.
void play_on(World& w, std::uint64_t seed) {
    CommandTable table = all_commands(w.shell);
    // A run without difficulty, and the easiest and the hardest level the catalogue kept.
    std::vector<std::string> starts{"new"};
    const auto& levels = w.services.item_manager.difficulty_dic;
    if (!levels.empty()) starts.push_back("new " + std::to_string(levels.begin()->first));
    if (levels.size() > 1) starts.push_back("new " + std::to_string(levels.rbegin()->first));
    for (const auto& start : starts) {
        CommandMaker maker(table, seed++);
        std::string line = start;
        for (int i = 0; i < 80; ++i) {
            w.shell.clear_log();
            CommandResult r = table.run(line);
            w.services.game.end_frame();
            ASSERT_FALSE(!r.ok && r.error.rfind("command failed:", 0) == 0) << start << ": " << line << ": " << r.error;
            auto broken = broken_invariants(w.services, w.shell.has_question());
            ASSERT_TRUE(broken.empty()) << start << ": after " << line << ": " << broken.front();
            line = maker.next();
            if (current_run() && current_run()->run_over) line = start;
        }
    }
}

TEST(DataFaults, BrokenFilesLogTheirLineAndTheGameStillPlays) {
    const fs::path shipped = data_dir();
    for (const char* file : data_files) {
        const fs::path original = shipped / "json" / fs::u8path(file);
        const bool present = fs::is_regular_file(original);
        const std::string text = present ? read_text(original) : std::string();
        const bool has_rows = present && [&] {
            auto d = nlohmann::json::parse(text, nullptr, false);
            return d.is_object() && d.contains("data") && d["data"].is_array() && !d["data"].empty();
        }();
        for (const Fault& fault : faults()) {
            if (fault.needs_rows && !has_rows) continue;
            SCOPED_TRACE(std::string(file) + ": " + fault.name);
            TempDir data;
            fs::copy(shipped, data.path, fs::copy_options::recursive);
            const fs::path target = data.path / "json" / fs::u8path(file);
            if (auto broken = fault.make(text)) {
                std::ofstream(target, std::ios::binary | std::ios::trunc) << *broken;
            } else {
                fs::remove(target);
            }
            World w({}, data.path);
            // A file that does not ship yet has no loader to report on it.
            if (fault.expected_line && present) {
                const auto& lines = w.services.error_log.lines;
                EXPECT_NE(std::find(lines.begin(), lines.end(), fault.expected_line), lines.end());
            }
            play_on(w, 99);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace fief::test
