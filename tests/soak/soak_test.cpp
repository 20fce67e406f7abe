// Seeded runs of random legal and illegal driver commands; after every command
// the run's invariants must hold, no command may fail by an exception, and a
// command that answers an error has left the run record and the meta as they were.
#include <cstdlib>

#include "command_soak.h"
#include "core/fixture.h"
#include "core/save/json_fields.h"
#include "core/save/save_records.h"
#include "invariants.h"

namespace fief::test {
namespace {

std::int64_t env_or(const char* name, std::int64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoll(v) : fallback;
}

// What the meta save would hold now.
OrderedJson meta_record(Services& s) {
    Game& game = s.game;
    GameSaveData meta;
    meta.gemstone = game.gemstone();
    meta.intensify_id_dic = game.intensify_id_dic();
    if (game.spectacle_id_dic()) meta.spectacle_id_dic = *game.spectacle_id_dic();
    meta.need_save_dic = game.need_save_dic();
    meta.met_dic = game.met_dic();
    return JsonWriter().write(meta);
}

// The run (which record, and what it holds) and the meta between two commands.
struct Snapshot {
    std::shared_ptr<GameMainData> run;
    OrderedJson record, meta;

    static Snapshot of(Services& s) {
        Snapshot n{s.game.game_main_data, {}, meta_record(s)};
        if (n.run) n.record = JsonWriter().write(*n.run);
        return n;
    }
};

// The text comparison settles a difference that is only a NaN unequal to itself.
bool same(const OrderedJson& a, const OrderedJson& b) {
    return a == b || a.dump() == b.dump();
}

// One seeded run; returns the first broken invariant with the commands that led to it.
std::string soak_one(std::uint64_t seed, std::int64_t commands, std::int64_t& accepted) {
    World w;
    CommandTable table = all_commands(w.shell);
    CommandMaker maker(table, seed);
    w.services.tool_manager.random.reseed(seed);
    StoreWatch stores;
    std::vector<std::string> history;
    auto report = [&](const std::string& why) {
        std::string r = "seed " + std::to_string(seed) + ": " + why + "\nlast commands:";
        for (std::size_t i = history.size() > 12 ? history.size() - 12 : 0; i < history.size(); ++i)
            r += "\n  " + history[i];
        return r;
    };

    const auto& levels = w.services.item_manager.difficulty_dic;
    std::string first = "new";
    if (!levels.empty() && seed % 3 != 0) {
        auto it = levels.begin();
        std::advance(it, static_cast<long>(seed % levels.size()));
        first += " " + std::to_string(it->first);
    }
    // The state after one command is the state before the next: one snapshot a command.
    Snapshot before = Snapshot::of(w.services);
    for (std::int64_t i = 0; i < commands; ++i) {
        const std::string line = i == 0 ? first : maker.next();
        history.push_back(line);
        w.shell.clear_log();
        CommandResult r = table.run(line);
        if (r.ok) ++accepted;
        w.services.game.end_frame();
        if (!r.ok && r.error.rfind("command failed:", 0) == 0) return report("exception: " + r.error);
        Snapshot after = Snapshot::of(w.services);
        // A command that answers an error has changed nothing of the run or the meta.
        if (!r.ok) {
            if (after.run != before.run) return report("refused, yet replaced the run: " + r.error);
            if (!same(after.record, before.record)) return report("refused, yet changed the run: " + r.error);
            if (!same(after.meta, before.meta)) return report("refused, yet changed the meta: " + r.error);
        }
        before = std::move(after);
        if (auto* run = current_run()) stores.attach(*run);
        auto broken = broken_invariants(w.services, w.shell.has_question());
        for (auto& b : stores.take()) broken.push_back(b);
        if (!broken.empty()) return report(broken.front());
        // A finished or abandoned run starts again, as a player would from the end or home screen.
        if ((!current_run() || current_run()->run_over) && !w.shell.has_question()) {
            history.push_back(first);
            table.run(first);
            w.services.game.end_frame();
            before = Snapshot::of(w.services);
        }
    }
    return {};
}

TEST(Soak, RandomCommandsKeepTheRunSound) {
    const std::int64_t runs = env_or("FIEF_SOAK_RUNS", 12);
    const std::int64_t commands = env_or("FIEF_SOAK_COMMANDS", 600);
    const std::uint64_t base = static_cast<std::uint64_t>(env_or("FIEF_SOAK_SEED", 1));
    std::int64_t accepted = 0;
    for (std::int64_t i = 0; i < runs; ++i) {
        std::string problem = soak_one(base + static_cast<std::uint64_t>(i), commands, accepted);
        ASSERT_TRUE(problem.empty()) << problem;
    }
    // Many commands must get past the parser, or the soak would test nothing else.
    EXPECT_GT(accepted, runs * commands / 5);
}

// The checker itself: a map and a shown board that disagree, a module placed
// twice and a wrong unique entry are all reported.
TEST(Soak, InvariantCheckerSeesBrokenRuns) {
    World w;
    auto& run = w.bare_run(2, 2);
    w.game().currentScene = "page/main";
    EXPECT_TRUE(broken_invariants(w.services, false).empty());
    ModulePtr m = w.make("PNo1", 1);
    run.module_cell_dic["0,0"] = m;  // placed in the map but not shown
    run.module_cell_dic["1,1"] = m;
    run.one_only_dic["研究院"] = w.make("PNo5", 1);
    w.game().can_set_enemy_flag = false;
    auto broken = broken_invariants(w.services, false);
    auto has = [&](const std::string& part) {
        for (const auto& b : broken)
            if (b.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("stands twice"));
    EXPECT_TRUE(has("cell 0,0 shows nothing"));
    EXPECT_TRUE(has("not unique"));
    EXPECT_TRUE(has("placement guard"));
}

}  // namespace
}  // namespace fief::test
