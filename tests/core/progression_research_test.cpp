// The research institute: experience and levels with their one-off raises, the
// research list, the level buttons, knowledge per bout and the tap.
#include "core/fixture.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/progression/research_rows.h"
#include "core/rules/gestures.h"
#include "core/save/json_fields.h"

namespace fief::test {

// Follows one level-1 research institute as experience, buildings, research rows, bouts and taps
// act on it. Experience fills a step that doubles with each level, and passing certain levels
// raises figures on the run that the tests read back through r(). Research rows are a snapshot of
// the institute's level at the time they are built, and building from one can feed experience back
// into the institute. SetUp stops on a null pointer, since the tests use the institute without
// checking it.
class ResearchTest : public WorldTest {
  protected:
    void SetUp() override {
        w->bare_run();
        institute = std::dynamic_pointer_cast<AANo6>(w->put(1, 0, "AANo6", 1));
        ASSERT_TRUE(institute);
    }
    GameMainData& r() { return w->run(); }
    std::shared_ptr<AANo6> institute;
};

TEST_F(ResearchTest, ExperienceRaisesOneLevelAtATime) {
    EXPECT_EQ(institute->max_exp, 100);
    // The first step takes 100 of the 170, the remaining 70 carry over, and the next step is 200.
    institute->add_exp(170);
    EXPECT_EQ(institute->level, 2);
    EXPECT_EQ(institute->now_exp, 70);
    EXPECT_EQ(institute->max_exp, 200);
    // Zero and negative amounts are ignored, so experience cannot be lost this way.
    institute->add_exp(0);
    institute->add_exp(-50);
    EXPECT_EQ(institute->now_exp, 70);
    // 70 + 535 = 605; level 3 takes 200 and level 4 takes 400, which leaves 5 towards the step of
    // 800.
    institute->add_exp(130 + 400 + 5);  // through level 3 into level 4
    EXPECT_EQ(institute->level, 4);
    EXPECT_EQ(institute->now_exp, 5);
    EXPECT_EQ(institute->max_exp, 800);
    EXPECT_EQ(institute->get_desc(),
              "唯一：知识+8，建造/合成5级或以上建筑时，可以获得经验值，点击打开研究院面版,5/800");
}

TEST_F(ResearchTest, LevelThresholdsRaiseTheRunOnce) {
    std::vector<std::int64_t> equipment, limits, output;
    for (std::int64_t level = 2; level <= 11; ++level) {
        // With nothing carried over, a full step raises exactly one level, which keeps the lists
        // below in line with levels 2 to 11.
        institute->add_exp(institute->max_exp);
        ASSERT_EQ(institute->level, level);
        equipment.push_back(r().equipment_buff);
        limits.push_back(r().intensify_level->pNo14_level_up + r().intensify_level->pNo15_level_up +
                         r().intensify_level->aaNo7_level_up);
        output.push_back(r().aano6_add_buff);
    }
    //                                   2    3    4    5    6    7    8    9    10   11
    EXPECT_EQ(equipment, (std::vector<std::int64_t>{100, 100, 130, 130, 130, 130, 130, 130, 130, 130}));
    EXPECT_EQ(limits, (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0, 6, 6, 6, 6}));
    EXPECT_EQ(output, (std::vector<std::int64_t>{100, 100, 100, 100, 100, 100, 100, 130, 130, 130}));
    EXPECT_EQ(w->store.achievements, std::vector<std::string>{"achievement_research"});
}

TEST_F(ResearchTest, BigBuildingsGiveExperienceThroughPlacement) {
    w->put(4, 3, "PNo1", 9);
    // The level-9 building brings 170 experience: 100 for level 2 and 70 carried over.
    EXPECT_EQ(institute->level, 2);
    EXPECT_EQ(institute->now_exp, 70);
}

TEST_F(ResearchTest, RowsUnlockByTheLevelWhenTheListIsBuilt) {
    // up_level adds levels instead of setting one: 1 + 4 makes level 5 here, and the 5 further
    // down makes level 10.
    institute->up_level(4);
    auto rows = research_rows(*institute);
    std::vector<std::int64_t> ids;
    std::vector<bool> unlocked;
    for (const auto& row : rows) {
        ids.push_back(row->id);
        unlocked.push_back(row->unlock);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{47, 40, 42, 43, 41, 44, 45}));
    EXPECT_EQ(unlocked, (std::vector<bool>{true, true, true, true, false, false, false}));
    EXPECT_EQ(research_needs_text(*rows[3]), "10木头50金属");
    EXPECT_EQ(research_needs_text(*rows[5]), "10高级石料2钢铁");

    institute->up_level(5);
    EXPECT_FALSE(rows[6]->unlock) << "a list already built does not follow the level";
    EXPECT_FALSE(research_build(rows, 45, 1));
    // An id that no row carries is refused, just like a locked row.
    EXPECT_FALSE(research_build(rows, 99, 1));
    EXPECT_TRUE(research_rows(*institute)[6]->unlock);
}

TEST_F(ResearchTest, ResearchRowBuildsWithTheChosenLevelButton) {
    r().set_knowledge(400);
    // The last argument of research_build picks the button: 2 reads create_two_level, so the row
    // is built at level 3.
    r().create_two_level = 3;
    EXPECT_TRUE(research_build(research_rows(*institute), 47, 2));
    EXPECT_EQ(r().knowledge(), 0);
    EXPECT_EQ(institute->level, 3) << "300 experience: 100 to level 2, 200 to level 3";
    EXPECT_EQ(institute->now_exp, 0);
}

TEST_F(ResearchTest, LevelButtonsCycleThroughFive) {
    std::int64_t v = r().create_two_level;
    std::vector<std::int64_t> seen;
    for (int i = 0; i < 5; ++i) seen.push_back(v = next_create_level(v));
    EXPECT_EQ(seen, (std::vector<std::int64_t>{4, 5, 1, 2, 3}));
}

TEST_F(ResearchTest, KnowledgeEveryBoutAndATapThatOpensOncePerHalfSecond) {
    institute->up_level(2);
    r().bout_knowledge = 0;
    institute->next_bout();
    // Two knowledge per level, and the institute is at level 3 here.
    EXPECT_EQ(r().bout_knowledge, 6);

    int opened = 0;
    LifeToken token;
    w->services.event_manager.enroll(EventId::CHICK_AANO6, token, [&](const EventArgs&) { ++opened; });
    institute->click(nullptr);
    // A gap of exactly 500 ms is still too short; the next tap must come later than that.
    w->clock.advance(500);
    institute->click(nullptr);
    w->clock.advance(501);
    institute->click(nullptr);
    EXPECT_EQ(opened, 2) << "the tap 500 ms after the last one is swallowed; the one 501 ms later opens";
}

TEST_F(ResearchTest, ReadInstituteTakesItsStepFromItsLevel) {
    institute->up_level(2);
    institute->now_exp = 150;
    auto saved = JsonWriter().write(*institute);
    // The stored step must not be trusted: level 3 gives 100 doubled twice, 400. The kept 150 and
    // another 250 then fill it exactly, reaching level 4 with nothing over.
    saved["max_exp"] = 0;  // a damaged save
    AANo6 loaded;
    ASSERT_TRUE(JsonReader().read(saved, loaded));
    EXPECT_EQ(loaded.level, 3);
    EXPECT_EQ(loaded.max_exp, 400);
    loaded.add_exp(250);
    EXPECT_EQ(loaded.level, 4);
    EXPECT_EQ(loaded.now_exp, 0);
}

TEST_F(ResearchTest, InstituteIsUniqueAndCannotBeSold) {
    // The target cell is free, so the refusal comes from the institute already on the board.
    EXPECT_FALSE(w->tools().add_cell({0, 0}, w->make("AANo6", 1)));
    EXPECT_EQ(current_institute(), institute);
    EXPECT_EQ(institute->cost, 0);
}

}  // namespace fief::test
