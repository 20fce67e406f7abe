// Refused commands through the driver's command table: each one answers with its
// reason and leaves the run record and the meta exactly as they were.
#include <functional>

#include "core/fixture.h"
#include "core/modules/item/equipment.h"
#include "core/modules/production/production_buildings.h"
#include "core/run/money_reward.h"
#include "core/save/json_fields.h"
#include "protocol/commands.h"

namespace fief::test {
namespace {

// Each row is played in a fresh world: start a run, bring it to the state where the command must
// be refused, dump the run record and the meta, run the command and compare the dumps again. The
// setup may change whatever it needs, because the first dumps are taken after it. A new refusal
// therefore needs just a row here, with a setup that rules out the other causes of failure.
struct Refusal {
    const char* what;
    // Goes into the `new` command and decides what the run starts with: `buy gold 1` is refused
    // for lack of gold at 2, but at 1 the run has no such shop.
    std::int64_t difficulty;
    // May be empty, which is what `{}` in a row gives; the test checks for that before calling it.
    std::function<void(World&, CommandTable&)> setup;
    std::string line;
    // The reason the command answers with; empty: any error will do.
    std::string reason;
    // A tap is a gesture that happened: it answers ok and the game shows the refusal.
    bool answers_error = true;
};

// Aims every put at the same cell and relies on `put` finding another one when that is taken. The
// loop ends only when no space is left, so a put that places nothing would keep it running.
void fill_board(World& w) {
    while (w.tools().isHavespace()) w.put(0, 0, "FNo1", 1);
}

// ASSERT_TRUE needs a void function and returns from this helper alone: a failed setup command is
// recorded as a failure, but the calling setup and the test go on.
void run_ok(CommandTable& t, const std::string& line) {
    CommandResult r = t.run(line);
    ASSERT_TRUE(r.ok) << line << ": " << r.error;
}

void no_stores(World& w) {
    GameMainData& r = w.run();
    // The braced list compiles only while all the setters in it share one signature. Gunpowder and
    // edict points are not among them, so rows that depend on those set them directly.
    for (auto set : {&GameMainData::set_cereal, &GameMainData::set_wood, &GameMainData::set_stone,
                     &GameMainData::set_meat, &GameMainData::set_advanced_wood,
                     &GameMainData::set_advanced_stone, &GameMainData::set_metal, &GameMainData::set_gold,
                     &GameMainData::set_knowledge, &GameMainData::set_money_reward})
        (r.*set)(0);
}

// The lord's mansion on (3, 3) with edicts unlocked.
void mansion(World& w) {
    w.put(3, 3, "AANo1", 1);
    // Kept apart from placing the building: the row for locked edicts puts down the same module
    // and leaves this flag alone.
    w.run().editc->edict_unlock = true;
}

// Enough of every store for any build.
void rich(World& w) {
    GameMainData& r = w.run();
    // The cap goes up before the stores are written, because a capped store clamps each write to
    // the cap of that moment, and a lower one would cut the 10000.
    r.set_max_source(100000);
    for (auto set : {&GameMainData::set_cereal, &GameMainData::set_wood, &GameMainData::set_stone,
                     &GameMainData::set_meat, &GameMainData::set_advanced_wood,
                     &GameMainData::set_advanced_stone, &GameMainData::set_metal, &GameMainData::set_gold,
                     &GameMainData::set_knowledge, &GameMainData::set_money_reward})
        (r.*set)(10000);
}

// A boar on (4, 3) and the siege engine `cls` beside it on (4, 2), with `cd` bouts to cool down.
std::function<void(World&, CommandTable&)> engine_by_enemy(const char* cls, std::int64_t cd) {
    // Captures by value, since the returned function is stored in the static table and runs long
    // after this call has returned. The class name stays a bare pointer, so pass a string literal
    // or something that lives as long.
    return [cls, cd](World& w, CommandTable&) {
        w.put(4, 3, "ENo1", 1);
        auto engine = std::dynamic_pointer_cast<Equipment>(w.put(4, 2, cls, 1));
        // The cast gives null if the placed module is no Equipment; stopping here keeps the next
        // line from writing through it.
        ASSERT_TRUE(engine);
        // Lets a row choose which check refuses the shot: with 2 the engine is still cooling down,
        // with 0 it gets as far as the ammunition.
        engine->cd = cd;
    };
}

// The end of bout 49 waiting on the wonder question.
void wonder_question(World& w, CommandTable& t) {
    w.run().spectacle_unlock = true;
    run_ok(t, "wonder select 2");
    // Moved to 49 only after the wonder is selected, so that the press below is the one that stops
    // at the question. The row then sends a second `bout`, which must be refused while the
    // question is open.
    w.run().set_bout(49);
    run_ok(t, "bout");
    w.game().end_frame();
    ASSERT_TRUE(w.shell.has_question());
}

// The paths where two dumps differ, down to the first level below the top, so that
// a failure names the fields a refusal touched rather than printing the records.
std::string differences(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
    // Only words the failure message; whether a row passes is decided by the text comparison in
    // the test. For {"gold":5,"shop":{"n":1,"m":2}} against
    // {"gold":0,"shop":{"n":1,"m":3},"new":1} the result is " gold shop.m +new".
    std::string out;
    for (auto it = a.begin(); it != a.end(); ++it) {
        // `contains` has to come first: `operator[]` on a const json object is undefined for a key
        // that is absent.
        if (b.contains(it.key()) && b[it.key()] == *it) continue;
        out += " " + it.key();
        if (it->is_object() && b.contains(it.key()) && b[it.key()].is_object()) {
            // Walks the keys of `a` alone, so a key added inside a nested object shows up as the
            // bare name of that object, without the inner key.
            for (auto in = it->begin(); in != it->end(); ++in)
                if (!b[it.key()].contains(in.key()) || b[it.key()][in.key()] != *in) out += "." + in.key();
        }
    }
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!a.contains(it.key())) out += " +" + it.key();
    return out;
}

const std::vector<Refusal>& refusals() {
    // Built once, on the first call, so the returned reference stays valid. A row that stops
    // before the last member keeps `answers_error` at true.
    static const std::vector<Refusal> cases{
        // placement
        {"a second chamber placed at a level", 2, {}, "put 2 2 AANo4 4", "唯一建筑，无法建造多个"},
        {"a second chamber queued at a level", 2, {}, "queue AANo4 4", "唯一建筑，无法建造多个"},
        {"a second institute queued at level 9", 3, {}, "queue AANo6 9", "唯一建筑，无法建造多个"},
        {"a second guild placed", 5, {}, "put 2 2 AANo8 3", "唯一建筑，无法建造多个"},
        {"a unique building already waiting for a cell", 1,
         [](World& w, CommandTable& t) {
             // The board is filled first so that the queued building finds no cell and stays
             // waiting; the row's own command then meets a waiting building, not a placed one.
             fill_board(w);
             run_ok(t, "queue AANo4 1");
         },
         "queue AANo4 3", "唯一建筑，无法建造多个"},
        {"an unknown class", 1, {}, "put 2 2 NoSuchClass 1", ""},
        {"a level-5 farm put on a full board", 1, [](World& w, CommandTable&) { fill_board(w); },
         "put 0 0 PNo1 5", ""},
        // build
        {"a build without resources", 1, [](World& w, CommandTable&) { no_stores(w); }, "build 11 1",
         "资源不足"},
        {"a build on a full board", 1, [](World& w, CommandTable&) { fill_board(w); }, "build 1 1",
         "领地已满"},
        {"a level-3 build with two free cells", 1,
         [](World& w, CommandTable&) {
             // Two cells are opened again after the filling, and wood and stone are raised, so
             // that the refusal is about space and not about resources.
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
        {"a catapult that is cooling down dropped on an enemy", 1, engine_by_enemy("EQUNo1", 2), "drop 4 2 4 3",
         "投石机尚未准备完毕"},
        {"a catapult short of stone dropped on an enemy", 1,
         [](World& w, CommandTable& t) {
             // The helper returns a setup function, which is called on the spot. The cooldown of 0
             // clears the earlier check, and the 29 stone has to stay below the cost of a shot.
             engine_by_enemy("EQUNo1", 0)(w, t);
             w.run().set_stone(29);
         },
         "drop 4 2 4 3", "石头不足"},
        {"a field gun without gunpowder dropped on an enemy", 1,
         [](World& w, CommandTable& t) {
             // One message covers both metal and gunpowder. Metal is supplied here, so that the
             // empty gunpowder is what causes the refusal.
             engine_by_enemy("EQUNo4", 0)(w, t);
             w.run().set_metal(100);
             w.run().gunpowder = 0;
         },
         "drop 4 2 4 3", "金属/火药不足"},
        {"selling a module of no worth", 1, {}, "sell 0 0", "无法出售"},
        {"selling an empty cell", 1, {}, "sell 4 3", ""},
        {"deleting with nothing selected", 1, {}, "delete", ""},
        {"deleting a unique building", 2, [](World&, CommandTable& t) { run_ok(t, "select 0 3"); }, "delete",
         ""},
        {"a martial hall recruiting on a full board", 1,
         [](World& w, CommandTable& t) {
             // The hall is placed before the filling, while there is still room for it. Experience
             // and cereal are supplied so that the lack of a cell is all that stands in the way of
             // the recruit.
             auto hall = std::dynamic_pointer_cast<PNo13>(w.put(1, 0, "PNo13", 1));
             hall->martial_arts_exp = 150;
             w.run().set_cereal(50);
             fill_board(w);
             // Selecting belongs to the setup, so the row tests a tap on a hall that is already
             // selected, and the selection is part of the first dump.
             run_ok(t, "select 1 0");
         },
         "tap 1 0", "领地已满", false},
        // shops
        {"a gold-shop purchase without gold", 2, [](World& w, CommandTable&) { no_stores(w); }, "buy gold 1",
         "金币不足"},
        {"a sold-out purchase", 2,
         [](World& w, CommandTable& t) {
             // Gold is plentiful, so the second, identical purchase is refused because the first
             // one took the item and not for lack of money.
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
        {"a gold-shop purchase past the list", 2, [](World& w, CommandTable&) { rich(w); }, "buy gold 99", ""},
        {"a bounty-shop refresh without points", 5, [](World& w, CommandTable&) { no_stores(w); },
         "refresh bounty", ""},
        // orders and bounties
        {"delivering an order that is not fulfilled", 2, {}, "deliver 1", ""},
        {"delivering an order that is not listed", 2, {}, "deliver 99", ""},
        {"accepting a bounty that is not listed", 5, {}, "accept 99", ""},
        {"accepting a bounty of an unknown enemy", 5,
         [](World& w, CommandTable&) { w.run().money_reward_arr.front()->task_object_one = "无此敌人"; },
         "accept 1", ""},
        // edicts
        {"an edict without edict points", 1, [](World& w, CommandTable&) { mansion(w); }, "edict 3 3 1",
         "资源不足"},
        {"an edict while edicts are locked", 1, [](World& w, CommandTable&) { w.put(3, 3, "AANo1", 1); },
         "edict 3 3 1", ""},
        {"an edict from a cell without the mansion", 1, [](World& w, CommandTable&) { mansion(w); },
         "edict 4 3 1", ""},
        {"an edict that does not exist", 1, [](World& w, CommandTable&) { mansion(w); }, "edict 3 3 5", ""},
        {"an edict that is still running", 1,
         [](World& w, CommandTable& t) {
             mansion(w);
             // Enough points that the repeat does not fail for want of them. The row gives no
             // reason text, so it would accept any error, and the setup has to rule out the other
             // causes.
             w.run().editc->edict_num = 100;
             run_ok(t, "edict 3 3 2");
         },
         "edict 3 3 2", ""},
        // research institute
        {"a locked research row", 3, {}, "research build 40 1", ""},
        {"an unlocked research row without resources", 3,
         [](World& w, CommandTable&) {
             // The lookup result is dereferenced at once, which needs a run that starts with the
             // institute, as difficulty 3 does. The added level unlocks row 40; without it the
             // same command is the locked-row case above.
             w.run().one_only_dic.find("研究院")->get()->up_level(1);
             no_stores(w);
         },
         "research build 40 1", "资源不足"},
        {"a research level button that does not exist", 3, {}, "research level 3", ""},
        {"research with no institute", 1, {}, "research build 40 1", ""},
        {"an unlocked research row on a full board", 3,
         [](World& w, CommandTable&) {
             w.run().one_only_dic.find("研究院")->get()->up_level(1);
             // The stores must be full as well: with empty ones the same command is refused with
             // 资源不足, as the row before shows.
             rich(w);
             fill_board(w);
         },
         "research build 40 1", "领地已满"},
        // knowledge
        {"a knowledge draw without knowledge", 1, [](World& w, CommandTable&) { no_stores(w); },
         "knowledge draw", "知识不足"},
        {"taking knowledge that was not drawn", 1, {}, "knowledge take 1", ""},
        {"closing the knowledge screen while two options wait", 1,
         [](World& w, CommandTable& t) {
             // Pays for the draw, so that its options are open when the first dump is taken; the
             // refused close must leave them waiting.
             w.run().set_knowledge(20);
             run_ok(t, "knowledge draw");
         },
         "knowledge close", ""},
        // taps on nothing
        {"a tap on an empty cell", 1, {}, "tap 4 3", ""},
        {"a select on an empty cell", 1, {}, "select 4 3", ""},
        {"a click on an empty cell", 1, {}, "click 4 3", ""},
        {"a press on an empty cell", 1, {}, "press 4 3", ""},
        {"a hold on an empty cell", 1, {}, "hold 4 3 2", ""},
        // wonders and stages
        {"an unknown wonder", 1, {}, "wonder select 999", ""},
        {"a stage attack by a building", 1, {}, "attack 0 0", ""},
        {"a stage attack from an empty cell", 1, {}, "attack 4 3", ""},
        {"a bout while the wonder question waits", 1, wonder_question, "bout", ""},
        // the driver's own writes and malformed gestures
        {"a store set beyond what it can hold", 1, {}, "set gold 1e300", ""},
        {"a life set to a non-number", 1, {}, "set hp nan", ""},
        {"a store set to a text", 1, {}, "set wood abc", ""},
        {"a board side set to zero", 1, {}, "set wide 0", ""},
        {"a field that does not exist", 1, {}, "set no_such_field 1", ""},
        {"a hold of no finite length", 1, {}, "hold 0 0 nan", ""},
        {"a put off the board", 1, {}, "put 9 9 PNo1 1", ""},
        {"an answer with no question open", 1, {}, "answer yes", ""},
        {"an undo with nothing to undo", 1, {}, "undo", ""},
        // the meta: the intensify screen and the difficulty list
        {"an intensify draw without gemstones", 1, {}, "draw", "宝石不足"},
        {"choosing with no draw open", 1, {}, "choose 1", ""},
        {"a choice the gemstones no longer pay", 1,
         [](World& w, CommandTable& t) {
             // Gemstones are needed to open the draw and are checked again at the choice. Emptying
             // them in between lets the draw succeed and the choice fail.
             run_ok(t, "gemstones 100");
             run_ok(t, "intensify 2");
             run_ok(t, "draw");
             w.game().set_gemstone(0);
         },
         "choose 1", "宝石不足"},
        {"an unknown difficulty", 1, {}, "difficulty choose 20", ""},
        {"the beginners' difficulty once another was passed", 2,
         [](World& w, CommandTable&) { w.game().need_save_dic()["通过难度新手"] = 1; }, "difficulty choose 1", ""},
        {"owning an upgrade that does not exist", 1, {}, "own 999999", ""},
        {"gemstones past the limit", 1, {}, "gemstones 9223372036854775807", ""},
    };
    return cases;
}

TEST(Refusals, LeaveTheRunRecordAsItWasAndSayWhy) {
    for (const Refusal& c : refusals()) {
        SCOPED_TRACE(c.what);
        // A new world for each row, so nothing a setup or command did reaches the next one. The
        // command table is built on its shell and must not outlive it.
        World w;
        CommandTable t = all_commands(w.shell);
        run_ok(t, "new " + std::to_string(c.difficulty));
        w.game().end_frame();
        if (c.setup) c.setup(w, t);
        // Finishes whatever the setup left for the end of the frame; otherwise it would land after
        // the first dump and be blamed on the command.
        w.game().end_frame();
        // A tap row expects exactly one message, so those of the setup have to go first.
        w.shell.clear_log();
        // Keeps the record itself for the identity check below. The later dump reads this same
        // object, so a command that swapped in another run would leave the dumps equal and be
        // caught by that check alone.
        const auto run = w.game().game_main_data;
        const auto before = JsonWriter().write(*run);
        const auto meta_before = t.run("meta").data;

        CommandResult r = t.run(c.line);
        // The checks wait for the end of the frame, so that changes the command put off until then
        // are compared too.
        w.game().end_frame();

        if (c.answers_error) {
            EXPECT_FALSE(r.ok) << c.line << " answered ok";
            if (!c.reason.empty()) {
                EXPECT_EQ(r.error, c.reason) << c.line;
            }
        } else {
            // Fatal because the next line reads the first message. It leaves the whole test, so
            // the rows after a failing tap are not run.
            ASSERT_EQ(w.shell.messages.size(), 1u) << c.line;
            EXPECT_EQ(w.shell.messages[0].text, c.reason) << c.line;
        }
        EXPECT_EQ(w.game().game_main_data, run) << c.line << " replaced the run";
        // Compared as text: a NaN field is unequal to itself as a value.
        const auto after = JsonWriter().write(*run);
        EXPECT_EQ(after.dump(), before.dump()) << c.line << " changed the run:" << differences(before, after);
        const auto meta_after = t.run("meta").data;
        EXPECT_EQ(meta_after.dump(), meta_before.dump())
            << c.line << " changed the meta:" << differences(meta_before, meta_after);
    }
}

}  // namespace
}  // namespace fief::test
