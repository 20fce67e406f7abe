// The encyclopedia's content: every class once in its family, figures that are the
// rules' own (a shown build cost is what the build charges), a run in play left as
// it was, the search, and classes met as they arrive on the board.
#include <gtest/gtest.h>

#include <set>

#include "core/catalog/build_table.h"
#include "core/codex/encyclopedia.h"
#include "core/util/format.h"
#include "fixture.h"

using namespace fief;
using namespace fief::test;

namespace {
const CodexEntry* find_entry(const std::vector<CodexFamily>& families, const std::string& cls) {
    for (const auto& f : families)
        for (const auto& e : f.entries)
            if (e.class_name == cls) return &e;
    return nullptr;
}

std::size_t column(const CodexEntry& e, const std::string& name) {
    for (std::size_t i = 0; i < e.columns.size(); ++i)
        if (e.columns[i] == name) return i;
    ADD_FAILURE() << e.class_name << " has no column " << name;
    return 0;
}
}  // namespace

TEST_F(WorldTest, EveryClassIsInOneFamilyAndEveryFamilyHasEntries) {
    const auto families = codex_families();
    std::set<std::string> seen;
    for (const auto& f : families) {
        EXPECT_FALSE(f.entries.empty()) << f.name;
        for (const auto& e : f.entries) {
            EXPECT_TRUE(seen.insert(e.class_name).second) << e.class_name << " twice";
            EXPECT_EQ(e.family, f.name);
            EXPECT_FALSE(e.name.empty()) << e.class_name;
            EXPECT_FALSE(e.levels.empty()) << e.class_name;
            for (const auto& l : e.levels) EXPECT_EQ(l.values.size(), e.columns.size()) << e.class_name;
        }
    }
    for (const std::string& cls : module_registry().names())
        if (!codex_family_of(cls).empty()) {
            EXPECT_TRUE(seen.contains(cls)) << cls << " left out";
        }
    // The prefixes that share letters land in their own families.
    const std::pair<const char*, const char*> cases[] = {
        {"APNo1", "高级建筑"}, {"PNo1", "建筑"},    {"AENo1", "敌人"},    {"MRENo1", "悬赏敌人"},
        {"EQUNo1", "物品"},    {"PRNo1", "战利品"}, {"ONo1", "订单建筑"}, {"SNo12", "部队"},
    };
    for (const auto& [cls, family] : cases) EXPECT_EQ(codex_family_of(cls), family) << cls;
}

TEST_F(WorldTest, FiguresAreTheModulesOwnAtEachLevel) {
    const auto families = codex_families();
    w->bare_run();  // a plain run, to make the modules compared with
    const CodexEntry* soldier = find_entry(families, "SNo1");
    ASSERT_TRUE(soldier);
    const std::size_t cp = column(*soldier, "战力");
    for (const auto& l : soldier->levels)
        EXPECT_EQ(l.values[cp], std::to_string(w->make("SNo1", l.level)->cp)) << "level " << l.level;

    const CodexEntry* enemy = find_entry(families, "ENo1");
    ASSERT_TRUE(enemy);
    const std::size_t life = column(*enemy, "生命");
    ASSERT_GE(enemy->levels.size(), 3u);
    EXPECT_EQ(enemy->levels[2].values[life],
              std::to_string(static_cast<std::int64_t>(*w->make("ENo1", 3)->life())));
}

TEST_F(WorldTest, AShownBuildCostIsWhatTheBuildCharges) {
    const auto families = codex_families();
    const CodexEntry* farm = find_entry(families, "PNo1");
    ASSERT_TRUE(farm);
    EXPECT_FALSE(farm->build_desc.empty()) << "the construction screen's line";
    const std::size_t cost = column(*farm, "建造花费");
    const BuildRow* row = build_row_of("PNo1");
    ASSERT_TRUE(row);
    for (std::int64_t level : {1, 3}) {
        GameMainData& run = w->bare_run(6, 6);
        run.add_wood(1000);
        run.add_stone(1000);
        const std::int64_t wood = run.wood(), stone = run.stone();
        w->tools().construction(row->id, level);
        const std::string charged = format("木头%s、石头%s", wood - run.wood(), stone - run.stone());
        EXPECT_EQ(farm->levels[static_cast<std::size_t>(level - 1)].values[cost], charged)
            << "level " << level;
    }
    // Beyond the build levels nothing can be built, and the table says so.
    if (farm->levels.size() > static_cast<std::size_t>(max_build_level)) {
        EXPECT_EQ(farm->levels[max_build_level].values[cost], "—");
    }
    // The construction screen shows the same level-1 cost.
    for (const auto& c : w->services.item_manager.construction_arr)
        if (c->id == row->id) {
            for (const BuildCost& b : row->costs())
                EXPECT_EQ(c->need_dic.get(build_store_name(b.store)), b.amount);
        }
}

TEST_F(WorldTest, TheRunInPlayIsNeitherSeenNorChanged) {
    GameMainData& run = w->new_run();
    auto before = w->game().game_main_data;
    const auto base = codex_families();
    // A run-wide buff raises a soldier's power in the run but not in the book.
    run.cp_buff = 300;
    run.add_gold(7);
    const std::int64_t gold = run.gold();
    const auto again = codex_families();
    EXPECT_EQ(w->game().game_main_data, before);
    EXPECT_EQ(w->run().gold(), gold);
    EXPECT_EQ(find_entry(again, "SNo1")->levels[0].values, find_entry(base, "SNo1")->levels[0].values);
}

TEST_F(WorldTest, SearchAndMeetingAClass) {
    const auto families = codex_families();
    const CodexEntry* farm = find_entry(families, "PNo1");
    ASSERT_TRUE(farm);
    EXPECT_TRUE(codex_matches(*farm, ""));
    EXPECT_TRUE(codex_matches(*farm, farm->name));
    EXPECT_TRUE(codex_matches(*farm, "PNo1"));
    EXPECT_TRUE(codex_matches(*farm, farm->family));
    EXPECT_FALSE(codex_matches(*farm, "不会出现的词"));

    // An enemy counts as met the moment it arrives, even if it dies in the same bout.
    w->bare_run();
    ASSERT_FALSE(codex_unlocked(w->game(), "ENo3"));
    auto enemy = w->put(0, 0, "ENo3", 1);
    w->tools().del_data(w->tools().select_cell(enemy));
    EXPECT_TRUE(codex_unlocked(w->game(), "ENo3"));

    // Every status has an icon of its own within its bearer.
    std::set<std::pair<std::string, std::string>> icons;
    for (const auto& s : codex_statuses()) {
        EXPECT_FALSE(s.icon.empty()) << s.name;
        EXPECT_FALSE(s.meaning.empty()) << s.name;
        EXPECT_TRUE(icons.insert({s.bearer, s.icon}).second) << s.name;
    }
}
