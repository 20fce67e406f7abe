/*
 * Starts a new run and checks its opening resources and the modules keyed "0,0" to "0,2",
 * asserting the first lookup before dereferencing.
 */
#include "core/fixture.h"

namespace fief::test {

TEST_F(WorldTest, NewRunHasTheStartingLayout) {
    auto& run = w->new_run();
    EXPECT_EQ(run.hp(), 100);
    EXPECT_EQ(run.cereal(), 20);
    ASSERT_TRUE(run.module_cell_dic.find("0,0"));
    EXPECT_EQ((*run.module_cell_dic.find("0,0"))->name, "农田");
    EXPECT_EQ((*run.module_cell_dic.find("0,1"))->name, "伐木场");
    EXPECT_EQ((*run.module_cell_dic.find("0,2"))->name, "采石场");
}

}  // namespace fief::test
