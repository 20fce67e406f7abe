// Knowledge draws: price by options taken, two different offers, taking one, the history.
#include "core/fixture.h"
#include "core/progression/knowledge_options.h"

namespace fief::test {

// Walks a knowledge draw through its states: draw() puts up two options when the store covers the
// price, and take() pays, applies one and withdraws the other. The price depends on how many
// options the run has already taken, so it outlives a single KnowledgeDraw. Leaving without taking
// is possible only by way of the history, and it costs nothing. Refusals are read through
// errors(), which keeps the shell messages of kind "error" in order.
class KnowledgeTest : public WorldTest {
  protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& m : w->shell.messages)
            if (m.kind == "error") out.push_back(m.text);
        return out;
    }
};

TEST_F(KnowledgeTest, CatalogueHoldsTheThirteenOptionsInOrder) {
    const std::vector<std::pair<std::int64_t, std::string>> expected{
        {2, "经验获取效率+5%"}, {3, "士兵战力+3%"}, {4, "生命上限+20"},  {5, "伐木场资源+1"},
        {6, "采石场资源+1"},    {7, "农田资源+1"},  {8, "知识增幅+1"},   {9, "战力成长+2"},
        {10, "资源上限+25"},    {11, "生命回复+1"}, {12, "金属概率+1%"}, {13, "订单经验+10%"},
        {14, "战力恢复+8"},
    };
    const auto& arr = w->services.item_manager.knowledge_arr;
    // Fatal, because the loop indexes both lists by the same position; the ids start at 2, so
    // position and id differ.
    ASSERT_EQ(arr.size(), expected.size());
    for (std::size_t i = 0; i < arr.size(); ++i) {
        EXPECT_EQ(arr[i]->id, expected[i].first);
        EXPECT_EQ(arr[i]->text(), expected[i].second);
        // The buff name is the link between an option and its effect, so each one has to be a name
        // ToolManager knows.
        EXPECT_TRUE(ToolManager::is_known_buff(arr[i]->buff_name)) << arr[i]->buff_name;
    }
}

TEST_F(KnowledgeTest, PriceIsPaidOnTakingAndGrowsWithOptionsTaken) {
    KnowledgeDraw d;
    // The first draw costs 20, so 19 is one short and no offer may appear.
    r().set_knowledge(19);
    EXPECT_FALSE(d.draw());
    EXPECT_EQ(errors(), std::vector<std::string>{"知识不足"});
    EXPECT_FALSE(d.offering());

    r().set_knowledge(20);
    ASSERT_TRUE(d.draw());
    EXPECT_EQ(r().knowledge(), 20) << "nothing is paid before an option is taken";
    EXPECT_FALSE(d.closable());
    EXPECT_FALSE(d.draw()) << "a second draw while options are pending";
    // Kept before the take, which withdraws both offers, so the history can be compared with the
    // very same object.
    KnowledgeOptionsPtr taken = d.pending(2);
    ASSERT_TRUE(d.take(2));
    EXPECT_EQ(r().knowledge(), 0);
    EXPECT_EQ(knowledge_cost_label(r()), "已抽取1次，当前抽取消耗40知识");
    ASSERT_EQ(r().history_knowledge.size(), 1u);
    EXPECT_EQ(r().history_knowledge[0], taken);
    EXPECT_FALSE(d.offering());
    EXPECT_TRUE(d.closable());
    EXPECT_FALSE(d.take(1)) << "the other option was withdrawn";

    // One option taken raises the price from 20 to 40, so 39 is refused and 40 is enough.
    r().set_knowledge(39);
    EXPECT_FALSE(d.draw());
    r().set_knowledge(40);
    EXPECT_TRUE(d.draw());
}

TEST_F(KnowledgeTest, OffersDifferAndTakenOptionsApplyEveryTime) {
    // Redraw until order experience is offered; take it twice over two visits.
    int taken = 0;
    for (int tries = 0; tries < 500 && taken < 2; ++tries) {
        KnowledgeDraw d;
        // Refilled on every try so that the price never decides whether an offer appears.
        r().set_knowledge(100000);
        ASSERT_TRUE(d.draw());
        ASSERT_NE(d.pending(1), d.pending(2));
        ASSERT_NE(d.pending(1)->id, d.pending(2)->id);
        for (int i = 1; i <= 2; ++i) {
            if (d.pending(i)->buff_name == "订单经验") {
                ASSERT_TRUE(d.take(i));
                ++taken;
                // Leave at once: the take has withdrawn the other offer, which the next turn of
                // the loop would read.
                break;
            }
        }
        // No order experience this time, so the draw is abandoned through the history, unpaid, and
        // the next try makes a new one.
        if (d.offering()) {
            d.show_history();
            EXPECT_EQ(d.tap_backdrop(), KnowledgeDraw::Backdrop::history_closed);
            EXPECT_EQ(d.tap_backdrop(), KnowledgeDraw::Backdrop::closed);
        }
    }
    ASSERT_EQ(taken, 2);
    // Each take adds 10, so the same option taken twice adds up to 20 and is listed twice.
    EXPECT_EQ(r().order_exp_buff, 20);
    EXPECT_EQ(knowledge_history_text(r()), "订单经验+10%\n订单经验+10%\n");
}

TEST_F(KnowledgeTest, BackdropClosesOnlyWhenNothingIsPendingOrThroughTheHistory) {
    KnowledgeDraw d;
    r().set_knowledge(30);
    ASSERT_TRUE(d.draw());
    EXPECT_EQ(d.tap_backdrop(), KnowledgeDraw::Backdrop::ignored);
    // Opening the history is what makes a pending draw closable: the first backdrop tap shuts the
    // history, the second the screen.
    d.show_history();
    EXPECT_EQ(d.tap_backdrop(), KnowledgeDraw::Backdrop::history_closed);
    EXPECT_TRUE(d.closable());
    EXPECT_EQ(d.tap_backdrop(), KnowledgeDraw::Backdrop::closed);
    // The draw could be paid from these 30, yet lapsing takes nothing and records nothing.
    EXPECT_EQ(r().knowledge(), 30);
    EXPECT_TRUE(r().history_knowledge.empty());
    EXPECT_FALSE(d.take(1)) << "a lapsed draw cannot be taken";
}

}  // namespace fief::test
