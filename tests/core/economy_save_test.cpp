// What the economy's modules keep across a save: the martial hall's experience
// and a pile's contents are saved; the horse farm's and the engines' countdowns are not.
#include "core/fixture.h"
#include "core/modules/item/equipment.h"
#include "core/modules/item/pile.h"
#include "core/modules/production/production_buildings.h"
#include "core/save/json_fields.h"

namespace fief::test {

TEST_F(WorldTest, EconomyModulesRoundTripThroughTheRunSave) {
    auto& run = w->bare_run();
    auto hall = std::dynamic_pointer_cast<PNo13>(w->put(0, 0, "PNo13", 2));
    hall->martial_arts_exp = 70;
    auto farm = std::dynamic_pointer_cast<PNo12>(w->put(0, 1, "PNo12", 1));
    farm->cd = 1;
    auto engine = std::dynamic_pointer_cast<Equipment>(w->put(0, 2, "EQUNo1", 1));
    engine->cd = 2;
    auto pile = std::make_shared<Pile>();
    pile->data_arr = {w->make("FNo2", 2), w->make("ANo2", 3)};
    w->tools().add_cell({0, 3}, pile);
    w->put(1, 0, "ANo2", 4);

    const auto saved = JsonWriter(/*persistent=*/true).write(run);
    GameMainData loaded;
    JsonReader reader(/*persistent=*/true);
    ASSERT_TRUE(reader.read(saved, loaded));
    auto at = [&](const char* key) { return *loaded.module_cell_dic.find(key); };

    auto hall2 = std::dynamic_pointer_cast<PNo13>(at("0,0"));
    ASSERT_TRUE(hall2);
    EXPECT_EQ(hall2->martial_arts_exp, 70);
    EXPECT_EQ(hall2->level, 2);
    EXPECT_EQ(std::dynamic_pointer_cast<PNo12>(at("0,1"))->cd, 3);
    EXPECT_EQ(std::dynamic_pointer_cast<Equipment>(at("0,2"))->cd, 0);
    auto pile2 = std::dynamic_pointer_cast<Pile>(at("0,3"));
    ASSERT_TRUE(pile2);
    ASSERT_EQ(pile2->data_arr.size(), 2u);
    EXPECT_EQ(pile2->data_arr[1]->class_name(), "ANo2");
    EXPECT_EQ(pile2->data_arr[1]->buff.get("资源上限"), 50);
    EXPECT_EQ(at("1,0")->get_desc(), "增加资源上限 80 点");
    // The cooldown is shown in the state dump but never written to a save.
    EXPECT_EQ(JsonWriter().write(run)["module_cell_dic"]["0,2"]["cd"], 2);
    EXPECT_FALSE(saved["module_cell_dic"]["0,2"].contains("cd"));
    EXPECT_EQ(JsonWriter(true).write(loaded)["module_cell_dic"], saved["module_cell_dic"]);
}

}  // namespace fief::test
