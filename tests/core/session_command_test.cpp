// Player commands as values: the text form round-trips, malformed lines are
// refused with a reason, and the one entry point applies them.
#include "core/save/json_fields.h"
#include "core/session/session.h"
#include "fixture.h"

namespace fief::test {
namespace {

// Every command kind, in its canonical text; some in a looser spelling that reads the same.
struct TextCase {
    const char* line;
    const char* canonical;  // null: the line itself
};

// A row that gives its own canonical text covers input that to_text writes differently. An omitted
// optional part is written out, so "build 7" becomes "build 7 1" with level 1. Trailing zeros go,
// so 2.000 becomes 2. Hold times keep three decimals: 0.125 survives, while 0.0004 is below a
// thousandth and becomes 0. Extra spaces collapse to one. A row with null asserts that its line is
// already canonical, to the byte.
const TextCase text_cases[] = {
    {"tap 1 2", nullptr},
    {"click 0 3", nullptr},
    {"select 4 0", nullptr},
    {"press 2 2", nullptr},
    {"hold 1 1 1.5", nullptr},
    {"hold 1 1 0.7", nullptr},
    {"hold 1 1 2", nullptr},
    {"hold 1 1 2.000", "hold 1 1 2"},
    {"hold 0 0 0.0004", "hold 0 0 0"},
    {"hold 0 0 0.125", nullptr},
    {"drop 0 0 3 -1", nullptr},
    {"sell 3 2", nullptr},
    {"delete", nullptr},
    {"answer yes", nullptr},
    {"answer no", nullptr},
    {"bout", nullptr},
    {"build 7", "build 7 1"},
    {"build 25 3", nullptr},
    {"attack 2 1", nullptr},
    {"deliver 2", nullptr},
    {"buy gold 1", nullptr},
    {"buy bounty 3", nullptr},
    {"refresh bounty", nullptr},
    {"accept 1", nullptr},
    {"knowledge", nullptr},
    {"knowledge draw", nullptr},
    {"knowledge take 2", nullptr},
    {"knowledge history", nullptr},
    {"knowledge close", nullptr},
    {"edict 0 0 3", nullptr},
    {"research build 12 2", nullptr},
    {"research level 1", nullptr},
    {"wonder select 4", nullptr},
    {"undo", nullptr},
    {"construction level 2", nullptr},
    {"construction category 战斗", nullptr},
    {"extend", nullptr},
    {"codex", nullptr},
    {"difficulty choose 3", nullptr},
    {"home", nullptr},
    {"restart", nullptr},
    {"end video", nullptr},
    {"intensify open", nullptr},
    {"intensify 2", nullptr},
    {"intensify next", nullptr},
    {"intensify previous", nullptr},
    {"intensify close", nullptr},
    {"draw", nullptr},
    {"choose 2", nullptr},
    {"video", nullptr},
    {"load", nullptr},
    {"orders", nullptr},
    {"bounties", nullptr},
    {"  tap   1  2 ", "tap 1 2"},
};

// Each line is parsed, written and parsed again. Comparing the text proves the spelling, and
// comparing the two command values proves that the written form lost nothing.
TEST(CommandText, EveryKindRoundTrips) {
    std::set<std::size_t> kinds;
    for (const auto& tc : text_cases) {
        std::string why;
        auto c = parse_command(std::string(tc.line), why);
        ASSERT_TRUE(c) << tc.line << ": " << why;
        const std::string text = to_text(*c);
        EXPECT_EQ(text, tc.canonical ? tc.canonical : tc.line);
        auto again = parse_command(text, why);
        ASSERT_TRUE(again) << text << ": " << why;
        EXPECT_EQ(*again, *c) << text;
        // The index tells which alternative of the Command variant was parsed, so several rows of
        // one kind count once.
        kinds.insert(c->index());
    }
    // A new alternative in Command fails here until the table has a row for it. A new action
    // inside an existing kind does not: the knowledge actions are values of one cmd::Knowledge, so
    // such a row must be added by hand.
    EXPECT_EQ(kinds.size(), std::variant_size_v<Command>) << "a command kind has no case in the table";
}

TEST(CommandText, MalformedLinesSayWhy) {
    // The messages are compared whole, so rewording one in the parser means changing it here too.
    // A wrong number of words gives the usage line, while the right number with a bad word names
    // that word: "tap 1" against "tap one 2". 1e300 is a finite double, yet it is refused with the
    // same message as nan and inf.
    const std::pair<const char*, const char*> bad[] = {
        {"", "empty command"},
        {"tap 1", "usage: tap X Y"},
        {"tap 1 2 3", "usage: tap X Y"},
        {"tap one 2", "not an integer: one"},
        {"drop 0 0 1", "usage: drop X1 Y1 X2 Y2"},
        {"hold 1 1 nan", "not a number: nan"},
        {"hold 1 1 inf", "not a number: inf"},
        {"hold 1 1 1e300", "not a number: 1e300"},
        {"answer maybe", "usage: answer yes|no"},
        {"build", "usage: build ID [LEVEL]"},
        {"build 7 x", "not an integer: x"},
        {"buy silver 1", "name a shop: gold or bounty"},
        {"knowledge take", "usage: knowledge [draw|take 1|2|history|close]"},
        {"research", "usage: research build ID 1|2 | research level 1|2"},
        {"wonder show 3", "usage: wonder select ID"},
        {"construction level", "usage: construction level 1|2 | construction category NAME"},
        {"construction level two", "not an integer: two"},
        {"extend 1", "usage: extend"},
        {"difficulty choose", "usage: difficulty choose LEVEL"},
        {"intensify best", "not an integer: best"},
        {"choose", "usage: choose N"},
        {"end", "usage: end video"},
        {"state", "not a player command: state"},
    };
    for (const auto& [line, reason] : bad) {
        std::string why;
        EXPECT_FALSE(parse_command(std::string(line), why)) << line;
        EXPECT_EQ(why, reason) << line;
    }
}

// The text the run record writes, to tell whether a command changed it.
std::string record_text(World& w) {
    // The persistent form leaves out fields that a record visits only when not persistent, so a
    // change to one of those would go unnoticed by the comparisons below.
    return to_json(w.run(), true).dump();
}

TEST(CommandApply, RefusalsSayWhyAndChangeNothing) {
    World w;
    // The session reaches the open question through this callable. It holds a reference to w, so
    // the World is declared first and outlives the session.
    Session s([&](bool yes) { return w.shell.answer(yes); });
    // This has to run before new_run, since it expects the refusal given when there is no run at
    // all.
    EXPECT_EQ(s.apply(cmd::Tap{{0, 0}}).error, "no run in progress (use: new [LEVEL])");
    w.new_run();
    const std::string before = record_text(w);
    // Hold takes whole milliseconds, so 600001 is one past the 600 seconds allowed. The two take
    // rows show the order of checks: option 3 is refused for its number, and option 1 gets as far
    // as finding nothing pending.
    const std::pair<Command, const char*> refused[] = {
        {cmd::Drop{{0, 0}, {40, 0}}, "no such cell: 40,0"},
        {cmd::Hold{{0, 0}, 600001}, "SECONDS must be 0..600"},
        {cmd::Build{7, 6}, "LEVEL must be 1..5"},
        {cmd::Answer{true}, "no question is open"},
        {cmd::Deliver{1}, "no entry 1 (there are 0)"},
        {cmd::Buy{cmd::ShopKind::gold, 1}, "this run has no gold shop"},
        {cmd::Knowledge{cmd::KnowledgeAct::take, 3}, "usage: knowledge take 1|2"},
        {cmd::Knowledge{cmd::KnowledgeAct::take, 1}, "no option is pending"},
        {cmd::Edict{{3, 3}, 1}, "no lord's mansion at 3,3"},
        {cmd::Wonder{999999}, "no wonder 999999"},
        {cmd::Attack{{0, 0}}, "no soldier on 0,0"},
        {cmd::BuildLevel{3}, "the level selector is 1 or 2"},
        {cmd::Category{"魔法"}, "no construction category 魔法"},
        {cmd::Codex{}, "no module is selected"},
        {cmd::Difficulty{20}, "no difficulty level 20"},
        {cmd::EndVideo{}, "the end screen is not shown"},
        {cmd::Intensify{cmd::IntensifyAct::pack, 9}, "no pack 9"},
        {cmd::Intensify{cmd::IntensifyAct::choose, 1}, "no draw to choose from"},
    };
    for (const auto& [c, reason] : refused) {
        CommandResult r = s.apply(c);
        EXPECT_FALSE(r.ok) << to_text(c);
        EXPECT_EQ(r.error, reason) << to_text(c);
    }
    // One comparison serves the whole table, so a failure here does not tell which command changed
    // the run.
    EXPECT_EQ(record_text(w), before);
}

TEST(CommandApply, GesturesAndAnswersGoThroughTheCore) {
    World w;
    Session s([&](bool yes) { return w.shell.answer(yes); });
    w.bare_run();
    w.put(0, 0, "PNo1", 2);
    w.put(0, 1, "PNo1", 2);
    w.put(2, 2, "ANo1", 1);
    // Two equal modules of level 2 merge on the target cell: 0,0 is left empty and 0,1 holds level
    // 3.
    CommandResult r = s.apply(cmd::Drop{{0, 0}, {0, 1}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.data["result"], "merge");
    EXPECT_FALSE(w.tools().module_at({0, 0}));
    EXPECT_EQ(w.tools().module_at({0, 1})->level, 3);

    // A sell asks first; the answer is a command of its own.
    s.apply(cmd::Sell{{2, 2}});
    // Without an open question the answer below would itself be refused, so the test stops here.
    ASSERT_TRUE(w.shell.has_question());
    EXPECT_TRUE(s.apply(cmd::Answer{true}).ok);
    EXPECT_FALSE(w.tools().module_at({2, 2}));

    // A tap selects; a second tap on the same cell runs the module.
    r = s.apply(cmd::Tap{{0, 1}});
    EXPECT_EQ(r.data["acted"], true);
    EXPECT_EQ(w.game().now_select_cell, w.tools().cell_at({0, 1}));
    // Nothing was put on 3,3, so this tap reports that it did not act.
    EXPECT_EQ(s.apply(cmd::Tap{{3, 3}}).data["acted"], false);
}

TEST(CommandApply, ConstructionScreenKeepsItsChoicesInTheRun) {
    World w;
    Session s([&](bool yes) { return w.shell.answer(yes); });
    auto& run = w.new_run();
    // The selectors need no research institute; they wrap from 5 to 1.
    for (std::int64_t want : {2, 3, 4, 5, 1}) {
        // Five presses go once round, 2, 3, 4, 5 and 1, which leaves the first selector where a
        // new run starts it.
        CommandResult r = s.apply(cmd::BuildLevel{1});
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.data["level"], want);
    }
    EXPECT_EQ(run.create_one_level, 1);
    EXPECT_TRUE(s.apply(cmd::BuildLevel{2}).ok);
    // The second selector counts apart from the first: a single press brings it to 4, untouched by
    // the five presses above.
    EXPECT_EQ(run.create_two_level, 4);
    EXPECT_TRUE(s.apply(cmd::Category{"高级"}).ok);
    EXPECT_EQ(run.construction_name, "高级");
}

TEST(CommandApply, KnowledgeScreenOpensAfresh) {
    World w;
    Session s([&](bool yes) { return w.shell.answer(yes); });
    auto& run = w.new_run();
    run.set_knowledge(20);
    ASSERT_TRUE(s.apply(cmd::Knowledge{cmd::KnowledgeAct::draw}).ok);
    // While a draw is on offer the screen refuses to close; opening it again is what drops the
    // offer.
    EXPECT_FALSE(s.apply(cmd::Knowledge{cmd::KnowledgeAct::close}).ok);
    // Opened again, the screen has nothing pending: the draw lapsed and nothing was paid.
    ASSERT_TRUE(s.apply(cmd::Knowledge{cmd::KnowledgeAct::open}).ok);
    EXPECT_FALSE(s.knowledge().offering());
    EXPECT_TRUE(s.knowledge().closable());
    EXPECT_EQ(s.apply(cmd::Knowledge{cmd::KnowledgeAct::take, 1}).error, "no option is pending");
    // The 20 points set before the draw are still there, so drawing alone costs nothing.
    EXPECT_EQ(run.knowledge(), 20);
    EXPECT_TRUE(run.history_knowledge.empty());
}

TEST(CommandApply, OneExtensionPerMainScreen) {
    World w;
    Session s([&](bool yes) { return w.shell.answer(yes); });
    auto& run = w.new_run();
    // The product is compared, so the test holds whichever side of the board grows.
    const std::int64_t cells = run.wide() * run.long_();
    ASSERT_TRUE(s.apply(cmd::Extend{}).ok);
    EXPECT_GT(run.wide() * run.long_(), cells);
    // Taken after the first extension, so it shows that the refused second one left the board
    // alone.
    const std::string before = record_text(w);
    EXPECT_EQ(s.apply(cmd::Extend{}).error, "this main screen has had its extension");
    EXPECT_EQ(record_text(w), before);
    // A new main screen may be extended once again.
    w.game().setScene("page/main");
    w.game().end_frame();
    // The run is still the same one, so the limit belongs to the main screen being entered and not
    // to the run.
    EXPECT_TRUE(s.apply(cmd::Extend{}).ok);
}

}  // namespace
}  // namespace fief::test
