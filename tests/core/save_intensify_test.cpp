// Intensify upgrades: the packs, the draw and its pending list, the price of a
// choice, the daily rewarded video, and what owned upgrades do to a new run.
#include <gtest/gtest.h>

#include <set>

#include "core/meta/intensify.h"
#include "core/ports/scripted_ad_service.h"
#include "fixture.h"

namespace fief::test {
namespace {

// A world whose advertising service the test drives.
struct AdWorld {
    // An empty user path means the world's own temporary folder, while a test that restarts passes
    // the same folder to two worlds. The temp folder and the four ports are declared before
    // services because members are built in declaration order and services is constructed from
    // them; being destroyed in reverse, they also outlive it.
    explicit AdWorld(std::filesystem::path user = {})
        : services({shell, clock, ads, store}, {data_dir(), user.empty() ? temp.path : user, 7}) {
        services.error_log.echo = false;
    }
    TempDir temp;
    RecordingShell shell;
    // The date is part of the key that counts the day's videos, DATE_TIME_2026-03-01, so the video
    // test below depends on this exact day.
    ManualClock clock{1'000'000, "2026-03-01"};
    ScriptedAdService ads;
    RecordingStoreService store;
    Services services;
    Game& game() { return services.game; }
    // With no message yet this gives an empty string, so a missing message fails the comparison
    // instead of calling back() on an empty list.
    std::string last_message() const { return shell.messages.empty() ? "" : shell.messages.back().text; }
};

// Marks the whole pack as owned except the ids in open, writing straight into the owned dictionary
// so that no gemstones are charged. An empty set leaves nothing to draw. pack_id is the catalogue
// id counted from 1, while show_pack takes an index counted from 0.
void own_pack_but(AdWorld& w, std::int64_t pack_id, std::set<std::int64_t> open) {
    for (const auto& p : w.services.item_manager.intensify_compilations_arr)
        if (p->id == pack_id)
            for (const auto& up : p->intensify_arr)
                if (!open.count(up->id)) w.game().intensify_id_dic()[up->id] = 1;
}

// A set drops duplicates, so a size of 4 also proves that the four offered upgrades are distinct.
std::set<std::int64_t> ids(const std::vector<IntensifyPtr>& list) {
    std::set<std::int64_t> s;
    for (const auto& up : list) s.insert(up->id);
    return s;
}

TEST(IntensifyCatalogue, ThreePacksWithEveryRow) {
    World w;
    const auto& packs = w.services.item_manager.intensify_compilations_arr;
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0]->expansion_name, "基础扩充包");
    EXPECT_EQ(packs[1]->expansion_name, "文明岁月扩充包");
    EXPECT_EQ(packs[2]->expansion_name, "剑与魔法扩充包");
    EXPECT_EQ(packs[0]->extract_price, 10);
    EXPECT_EQ(packs[1]->extract_price, 50);
    EXPECT_EQ(packs[2]->extract_price, 30);
    ASSERT_EQ(packs[0]->intensify_arr.size(), 66u);
    ASSERT_EQ(packs[1]->intensify_arr.size(), 17u);
    ASSERT_EQ(packs[2]->intensify_arr.size(), 66u);

    const auto& dic = w.services.item_manager.intensify_dic;
    EXPECT_EQ(dic.size(), 149u);
    // The range has 69 ids and three are absent, which gives the 66 rows of the first pack. The
    // third pack repeats them 2000 higher, so the dictionary holds 66 + 17 + 66 = 149.
    for (std::int64_t id = 1001; id <= 1069; ++id) {
        bool absent = id == 1031 || id == 1032 || id == 1040;
        EXPECT_EQ(dic.count(id), absent ? 0u : 1u) << id;
        EXPECT_EQ(dic.count(id + 2000), absent ? 0u : 1u) << id + 2000;
        if (absent) continue;
        const Intensify& a = *dic.at(id);
        const Intensify& b = *dic.at(id + 2000);
        EXPECT_EQ(a.expansion_id, 1);
        EXPECT_EQ(b.expansion_id, 3);
        EXPECT_EQ(std::tie(a.buff_name, a.buff_num, a.rate_flag, a.big_prize_flag),
                  std::tie(b.buff_name, b.buff_num, b.rate_flag, b.big_prize_flag));
        EXPECT_TRUE(ToolManager::is_known_buff(a.buff_name)) << a.buff_name;
    }
    // For a wonder upgrade buff_num is no amount but the id of the wonder it unlocks: 2003 carries
    // 3 and opens wonder 3 in the run start test below.
    for (std::int64_t n = 1; n <= 17; ++n) {
        const Intensify& up = *dic.at(2000 + n);
        EXPECT_EQ(up.buff_name, "奇观");
        EXPECT_EQ(up.buff_num, n);
        EXPECT_TRUE(up.big_prize_flag);
    }
    // Labels: the description, or the buff with its amount and a % for rates.
    EXPECT_EQ(dic.at(2001)->label(), "奇观：空中花园");
    EXPECT_EQ(dic.at(2017)->label(), "奇观：金门大桥");
    EXPECT_EQ(dic.at(1006)->label(), "经验获取效率+5%");
    EXPECT_EQ(dic.at(1008)->label(), "生命上限+20");
    EXPECT_EQ(dic.at(3069)->label(), "金属产出+1");
    EXPECT_TRUE(dic.at(1001)->big_prize_flag);
    EXPECT_FALSE(dic.at(1006)->big_prize_flag);
}

TEST(IntensifyDraw, FewOpenUpgradesAreAllOfferedAndManyGiveFourDistinct) {
    AdWorld w;
    w.game().set_gemstone(100);
    {
        IntensifyPage page;
        page.draw();
        ASSERT_TRUE(page.pick_panel_open);
        EXPECT_EQ(ids(page.pick_list).size(), 4u);
        for (const auto& up : page.pick_list) EXPECT_EQ(up->expansion_id, 1);
    }
    // Without this the second page would show the four upgrades of the first draw again, because a
    // pending draw is offered before a new one is made.
    w.game().need_save_dic().erase("extract_intensify");
    // Leaves 3 of the 66 upgrades open, fewer than the four of a full draw, so the result does not
    // depend on chance.
    own_pack_but(w, 1, {1010, 1044, 1069});
    IntensifyPage page;
    page.draw();
    EXPECT_EQ(ids(page.pick_list), (std::set<std::int64_t>{1010, 1044, 1069}));
    EXPECT_EQ(w.game().gemstone(), 100);
}

TEST(IntensifyDraw, PendingDrawSurvivesARestartAndChargesNothing) {
    TempDir dir;
    std::set<std::int64_t> drawn;
    {
        AdWorld w(dir.path);
        // The amount covers the wonder pack's price of 50, and it stays at 60 until a choice is
        // made: drawing checks the price but does not take it.
        w.game().set_gemstone(60);
        IntensifyPage page;
        page.show_pack(1);
        page.draw();
        drawn = ids(page.pick_list);
        EXPECT_EQ(drawn.size(), 4u);
        EXPECT_EQ(w.game().gemstone(), 60);
    }
    // The first world is gone by now, so the pending draw can only come from the files in the
    // shared folder.
    AdWorld w(dir.path);
    IntensifyPage page;  // opens on pack 1; the pending draw is shown whatever the pack
    page.draw();
    EXPECT_EQ(ids(page.pick_list), drawn);
    EXPECT_EQ(w.game().gemstone(), 60);
    // The page shows the first pack, priced 10, but the pending upgrades belong to the second.
    // Charging by the shown pack would leave 50 instead of 10.
    ASSERT_TRUE(page.choose(0));
    EXPECT_EQ(w.game().gemstone(), 10);  // the wonder pack's price
    EXPECT_FALSE(pending_draw().has_value());
}

TEST(IntensifyDraw, RefusalsChangeNothing) {
    AdWorld w;
    // One gemstone short of the first pack's price of 10. The draw has to refuse before it stores
    // a pending list, or the player would hold an offer that was never affordable.
    w.game().set_gemstone(9);
    IntensifyPage page;
    page.draw();
    EXPECT_EQ(w.last_message(), "宝石不足");
    EXPECT_FALSE(page.pick_panel_open);
    EXPECT_FALSE(pending_draw().has_value());

    w.game().set_gemstone(50);
    // All 17 wonder upgrades are owned while 50 gemstones cover the price, so the refusal comes
    // from the empty pack and not from the purse.
    own_pack_but(w, 2, {});
    page.show_pack(1);
    page.draw();
    EXPECT_EQ(w.last_message(), "已抽取全部强化");
    EXPECT_FALSE(page.pick_panel_open);

    // An empty pending list is dropped by the next press, nothing else happens.
    w.game().need_save_dic()["extract_intensify"] = nlohmann::json::array();
    // Drops the two refusals above from the log, so that the empty check below sees just what this
    // press shows.
    w.shell.clear_log();
    page.draw();
    EXPECT_FALSE(pending_draw().has_value());
    EXPECT_FALSE(page.pick_panel_open);
    EXPECT_TRUE(w.shell.messages.empty());
    EXPECT_EQ(w.game().gemstone(), 50);
}

TEST(IntensifyChoice, PriceIsThatOfTheUpgradesPack) {
    struct Case {
        std::size_t pack_index;
        std::int64_t id, price;
    };
    for (const Case c : {Case{0, 1037, 10}, Case{1, 2005, 50}, Case{2, 3037, 30}}) {
        SCOPED_TRACE(c.id);
        AdWorld w;
        w.game().set_gemstone(80);
        // Turns the index into the pack id. With a single upgrade left open the draw has one
        // possible result, which makes choose(0) pick the id under test.
        own_pack_but(w, static_cast<std::int64_t>(c.pack_index) + 1, {c.id});
        IntensifyPage page;
        page.show_pack(c.pack_index);
        page.draw();
        ASSERT_EQ(page.pick_list.size(), 1u);
        ASSERT_TRUE(page.choose(0));
        // The three cases end at 70, 30 and 50 gemstones.
        EXPECT_EQ(w.game().gemstone(), 80 - c.price);
        EXPECT_EQ(w.game().intensify_id_dic().get(c.id), 1);
        EXPECT_EQ(w.last_message(), "恭喜你获得\n" + w.services.item_manager.intensify_dic.at(c.id)->buff_name);
        EXPECT_FALSE(page.pick_panel_open);
        EXPECT_TRUE(page.pack()->intensify_arr.back()->get_flag || c.pack_index == 0);
        EXPECT_EQ(page.gemstone_line(),
                  "当前拥有宝石：" + std::to_string(80 - c.price) + "，" +
                      std::to_string(page.pack()->extract_price) + "宝石一次");
    }
}

TEST(IntensifyVideo, RewardNeedsThePlaybackTimeOfTheCodes) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::int64_t>> codes;  // code, then advance the clock
        bool rewarded;
    };
    // The limits are exclusive: 25001 ms after the start pays and 25000 does not. Once 206 arrives
    // 12 s are enough, and with no start code the time runs from the request and has to pass 30 s.
    // An empty code delivers nothing and just lets the clock run.
    const std::vector<Case> cases{
        {"finished 25.001 s after the start", {{"200", 25001}, {"202", 0}}, true},
        {"finished 25 s after the start", {{"200", 25000}, {"202", 0}}, false},
        {"206 asks for 12 s", {{"200", 0}, {"206", 12001}, {"202", 0}}, true},
        {"206 too short", {{"200", 0}, {"206", 11000}, {"202", 0}}, false},
        {"without a start 30 s from the request", {{"", 30001}, {"202", 0}}, true},
        {"without a start, too soon", {{"", 29000}, {"202", 0}}, false},
        {"a second end pays nothing more", {{"200", 26000}, {"202", 0}, {"202", 0}}, true},
        {"failure", {{"500-3", 40000}, {"202", 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AdWorld w;
        IntensifyPage page;
        page.video_button();
        ASSERT_TRUE(w.shell.has_question());
        EXPECT_EQ(w.shell.question(), "是否观看广告来获得10颗宝石（当日剩余5次）");
        // The advertisement is requested on the yes, not on the button press.
        w.shell.answer(true);
        ASSERT_EQ(w.ads.requests.size(), 1u);
        EXPECT_EQ(w.ads.requests[0].count, 1);
        for (const auto& [code, ms] : c.codes) {
            if (!code.empty()) w.ads.deliver(code);
            w.clock.advance(ms);
        }
        // Two end codes still give 10 and not 20, since one request pays at most once.
        EXPECT_EQ(w.game().gemstone(), c.rewarded ? 10 : 0);
        EXPECT_EQ(page.videos_today(), c.rewarded ? 1 : 0);
        if (c.rewarded) {
            EXPECT_EQ(w.last_message(), "恭喜你获得10颗宝石");
        }
    }
}

TEST(IntensifyVideo, FailureShowsTheCodeAndFiveADayHideTheButton) {
    AdWorld w;
    w.game().need_save_dic()["DATE_TIME_2026-02-28"] = 5;  // another day: dropped on opening
    // Four of the day's five videos are used, so one more reward reaches the limit and hides the
    // button.
    w.game().need_save_dic()["DATE_TIME_2026-03-01"] = 4;
    IntensifyPage page;
    EXPECT_FALSE(w.game().need_save_dic().contains("DATE_TIME_2026-02-28"));
    EXPECT_TRUE(page.video_button_visible);

    page.video_button();
    w.shell.answer(true);
    w.ads.deliver("500001");
    ASSERT_FALSE(w.shell.messages.empty());
    EXPECT_EQ(w.shell.messages.back().kind, "box");
    EXPECT_EQ(w.last_message(), "加载广告失败500001");

    // The failed playback above did not count: 5 - 4 still leaves 1 in the question.
    page.video_button();
    EXPECT_EQ(w.shell.question(), "是否观看广告来获得10颗宝石（当日剩余1次）");
    w.shell.answer(true);
    w.ads.deliver("200");
    w.clock.advance(26000);
    w.ads.deliver("202");
    EXPECT_EQ(page.videos_today(), 5);
    EXPECT_FALSE(page.video_button_visible);
    EXPECT_EQ(w.game().gemstone(), 10);

    // A no leaves everything as it was.
    AdWorld fresh;
    IntensifyPage other;
    other.video_button();
    fresh.shell.answer(false);
    EXPECT_TRUE(fresh.ads.requests.empty());
}

// ---- run start ----

GameMainData& start_with(World& w, std::vector<std::int64_t> owned) {
    // Ownership has to be in place before new_run, which turns owned upgrades into buffs while it
    // builds the run.
    for (auto id : owned) w.game().intensify_id_dic()[id] = 1;
    return w.new_run();
}

TEST(RunStart, OwnedUpgradesBecomeBuffsOfTheNewRun) {
    World w;
    // 1004 and 3004 are the same row in two packs. 9999 is in no pack, and the start of the run
    // has to pass over it.
    auto& run = start_with(w, {1055, 1058, 1004, 3004, 1008, 9999});
    EXPECT_EQ(run.cereal(), 60);
    // A run without upgrades starts at 5 by 4, so the two extensions make it 5 by 5 and then 5 by
    // 6, which gives the 30 cells checked below.
    EXPECT_EQ(run.wide(), 5);  // two extensions, each a column while rows are not fewer
    EXPECT_EQ(run.long_(), 6);
    // Upgrade 1008 adds 20 to a base of 100.
    EXPECT_EQ(run.max_hp(), 120);
    EXPECT_EQ(run.cell_arr.size(), 30u);
}

TEST(RunStart, PackOneAndPackThreeVersionsOfARowBothApply) {
    World w;
    // If the two ids were treated as one row, its bonus would be counted once and the cap would
    // stay below 140.
    auto& run = start_with(w, {1048, 3048, 1013});
    EXPECT_EQ(run.max_source(), 140);
}

TEST(RunStart, WonderUpgradesUnlockAndCompletedWondersGiveTheirBuff) {
    World w;
    auto wonder = [&](std::int64_t id, bool unlock, bool done, const char* buff, std::int64_t n) {
        auto s = std::make_shared<Spectacle>();
        s->id = id;
        s->unlock = unlock;
        s->completed = done;
        s->buff_name = buff;
        s->buff_num = n;
        (*w.game().spectacle_id_dic())[id] = s;
        return s;
    };
    // The dictionary stores shared pointers, so the unlocking done at the start of the run is
    // visible through this one.
    auto locked = wonder(3, false, false, "生命上限", 50);
    wonder(4, true, true, "生命上限", 30);
    wonder(5, true, true, "生命上限", 80);  // same buff name: the later amount wins
    auto& run = start_with(w, {2003});
    EXPECT_TRUE(locked->unlock);
    EXPECT_TRUE(run.spectacle_unlock);
    // The base of 100 plus the 80 of wonder 5. Adding both completed wonders would give 210, and
    // wonder 3 gives nothing because it is unlocked but not completed.
    EXPECT_EQ(run.max_hp(), 180);
}

TEST(RunStart, NoUnlockedWonderMeansNoWonderPrompts) {
    World w;
    auto& run = w.new_run();
    EXPECT_FALSE(run.spectacle_unlock);
    EXPECT_EQ(run.wide(), 5);
    EXPECT_EQ(run.long_(), 4);
}

}  // namespace
}  // namespace fief::test
