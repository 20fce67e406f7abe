// Refused commands through the driver's command table: each one answers with its
// reason and leaves the run record exactly as it was, down to its saved dump.
#include <functional>

#include "core/fixture.h"
#include "core/game/commands.h"
#include "core/modules/production/production_buildings.h"
#include "core/save/json_fields.h"
#include "core/systems/money_reward.h"

namespace fief::test {
namespace {

struct Refusal {
    const char* what;
    std::int64_t difficulty;
    std::function<void(World&, CommandTable&)> setup;
    std::string line;
    // The reason the command answers with; empty: any error will do.
    std::string reason;
    // A tap is a gesture that happened: it answers ok and the game shows the refusal.
    bool answers_error = true;
};

void fill_board(World& w) {
    while (w.tools().isHavespace()) w.put(0, 0, "FNo1", 1);
}

void run_ok(CommandTable& t, const std::string& line) {
    CommandResult r = t.run(line);
    ASSERT_TRUE(r.ok) << line << ": " << r.error;
}

void no_stores(World& w) {
    GameMainData& r = w.run();
    for (auto set : {&GameMainData::set_cereal, &GameMainData::set_wood, &GameMainData::set_stone,
                     &GameMainData::set_meat, &GameMainData::set_advanced_wood,
                     &GameMainData::set_advanced_stone, &GameMainData::set_metal, &GameMainData::set_gold,
                     &GameMainData::set_knowledge, &GameMainData::set_money_reward})
        (r.*set)(0);
}

// The lord's mansion on (3, 3) with edicts unlocked.
void mansion(World& w) {
    w.put(3, 3, "AANo1", 1);
    w.run().editc->edict_unlock = true;
}

const std::vector<Refusal>& refusals() {
    static const std::vector<Refusal> cases{
        // placement
        {"a second chamber placed at a level", 2, {}, "put 2 2 AANo4 4", "唯一建筑，无法建造多个"},
        {"a second chamber queued at a level", 2, {}, "queue AANo4 4", "唯一建筑，无法建造多个"},
        {"a second institute queued at level 9", 3, {}, "queue AANo6 9", "唯一建筑，无法建造多个"},
        {"a second guild placed", 5, {}, "put 2 2 AANo8 3", "唯一建筑，无法建造多个"},
        {"a unique building already waiting for a cell", 1,
         [](World& w, CommandTable& t) {
             fill_board(w);
             run_ok(t, "queue AANo4 1");
         },
         "queue AANo4 3", "唯一建筑，无法建造多个"},
        {"an unknown class", 1, {}, "put 2 2 NoSuchClass 1", ""},
        // build
        {"a build without resources", 1, [](World& w, CommandTable&) { no_stores(w); }, "build 11 1",
         "资源不足"},
        {"a build on a full board", 1, [](World& w, CommandTable&) { fill_board(w); }, "build 1 1",
         "领地已满"},
        {"a level-3 build with two free cells", 1,
         [](World& w, CommandTable&) {
             fill_board(w);
             w.tools().del_data(Coord{4, 3});
             w.tools().del_data(Coord{4, 2});
             w.run().set_wood(999);
             w.run().set_stone(999);
         },
         "build 11 3", "领地已满"},
        {"land for gold without gold", 1, [](World& w, CommandTable&) { no_stores(w); }, "build 25",
         "金币不足"},
        {"land for wood and stone without them", 1, [](World& w, CommandTable&) { no_stores(w); }, "build 30",
         "资源不足"},
        {"a gemstone without gold", 1, [](World& w, CommandTable&) { no_stores(w); }, "build 26", "资源不足"},
        {"research without knowledge", 3, [](World& w, CommandTable&) { no_stores(w); }, "build 47 1",
         "资源不足"},
        {"research with no institute", 1, [](World& w, CommandTable&) { w.run().set_knowledge(500); },
         "build 47 1", ""},
        {"an unknown build id", 1, {}, "build 999 1", ""},
        {"a build level out of range", 1, {}, "build 11 6", ""},
        // merge, sell and delete
        {"a drag from an empty cell", 1, {}, "drop 4 0 4 1", ""},
        {"a drag onto its own cell", 1, {}, "drop 0 0 0 0", ""},
        {"selling a module of no worth", 1, {}, "sell 0 0", "无法出售"},
        {"deleting a unique building", 2, [](World&, CommandTable& t) { run_ok(t, "select 0 3"); }, "delete",
         ""},
        {"a martial hall recruiting on a full board", 1,
         [](World& w, CommandTable& t) {
             auto hall = std::dynamic_pointer_cast<PNo13>(w.put(1, 0, "PNo13", 1));
             hall->martial_arts_exp = 150;
             w.run().set_cereal(50);
             fill_board(w);
             run_ok(t, "select 1 0");
         },
         "tap 1 0", "领地已满", false},
        // shops
        {"a gold-shop purchase without gold", 2, [](World& w, CommandTable&) { no_stores(w); }, "buy gold 1",
         "金币不足"},
        {"a sold-out purchase", 2,
         [](World& w, CommandTable& t) {
             w.run().set_max_source(100000);
             w.run().set_gold(100000);
             run_ok(t, "buy gold 1");
         },
         "buy gold 1", "商品已售完"},
        {"a gold-shop refresh without gold", 2, [](World& w, CommandTable&) { no_stores(w); }, "refresh gold",
         ""},
        {"a bounty-shop purchase without points", 5, [](World& w, CommandTable&) { no_stores(w); },
         "buy bounty 1", ""},
        {"a shop this run does not have", 1, {}, "buy gold 1", ""},
        // orders and bounties
        {"delivering an order that is not fulfilled", 2, {}, "deliver 1", ""},
        {"accepting a bounty that is not listed", 5, {}, "accept 99", ""},
        {"accepting a bounty of an unknown enemy", 5,
         [](World& w, CommandTable&) { w.run().money_reward_arr.front()->task_object_one = "无此敌人"; },
         "accept 1", ""},
        // edicts
        {"an edict without edict points", 1, [](World& w, CommandTable&) { mansion(w); }, "edict 3 3 1",
         "资源不足"},
        {"an edict while edicts are locked", 1, [](World& w, CommandTable&) { w.put(3, 3, "AANo1", 1); },
         "edict 3 3 1", ""},
        {"an edict that is still running", 1,
         [](World& w, CommandTable& t) {
             mansion(w);
             w.run().editc->edict_num = 100;
             run_ok(t, "edict 3 3 2");
         },
         "edict 3 3 2", ""},
        // research institute
        {"a locked research row", 3, {}, "research build 40 1", ""},
        {"an unlocked research row without resources", 3,
         [](World& w, CommandTable&) {
             w.run().one_only_dic.find("研究院")->get()->up_level(1);
             no_stores(w);
         },
         "research build 40 1", "资源不足"},
        {"a research level button that does not exist", 3, {}, "research level 3", ""},
        // wonders and stages
        {"an unknown wonder", 1, {}, "wonder select 999", ""},
        {"a stage attack by a building", 1, {}, "attack 0 0", ""},
        {"a stage attack from an empty cell", 1, {}, "attack 4 3", ""},
    };
    return cases;
}

TEST(Refusals, LeaveTheRunRecordAsItWasAndSayWhy) {
    for (const Refusal& c : refusals()) {
        SCOPED_TRACE(c.what);
        World w;
        CommandTable t = all_commands(w.shell);
        run_ok(t, "new " + std::to_string(c.difficulty));
        w.game().end_frame();
        if (c.setup) c.setup(w, t);
        w.game().end_frame();
        w.shell.clear_log();
        const auto run = w.game().game_main_data;
        const std::string before = JsonWriter().write(*run).dump();

        CommandResult r = t.run(c.line);
        w.game().end_frame();

        if (c.answers_error) {
            EXPECT_FALSE(r.ok) << c.line << " answered ok";
            if (!c.reason.empty()) {
                EXPECT_EQ(r.error, c.reason) << c.line;
            }
        } else {
            ASSERT_EQ(w.shell.messages.size(), 1u) << c.line;
            EXPECT_EQ(w.shell.messages[0].text, c.reason) << c.line;
        }
        EXPECT_EQ(w.game().game_main_data, run) << c.line << " replaced the run";
        EXPECT_EQ(JsonWriter().write(*run).dump(), before) << c.line << " changed the run";
    }
}

}  // namespace
}  // namespace fief::test
