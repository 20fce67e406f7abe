// The desktop stand-ins: the local store keeps what it is told across starts
// and never writes over a file it could not read.
#include <fstream>

#include "app/screens/outer_pages.h"
#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

class PlatformTest : public QObject {
    Q_OBJECT
  private slots:
    void store_keeps_achievements_and_best_clears();
    void damaged_store_file_is_kept_aside();
    void achievements_view_names_levels();
};

void PlatformTest::store_keeps_achievements_and_best_clears() {
    TempDir dir;
    const auto file = dir.path / "store.json";
    {
        LocalStoreService store(file);
        store.unlock_achievement("achievement_ordinary");
        store.unlock_achievement("achievement_ordinary");
        store.submit_score("board_3", 120);
        store.submit_score("board_3", 140);  // slower: not a best
        store.submit_score("board_3", 95);
    }
    LocalStoreService again(file);
    QCOMPARE(again.achievements(), std::vector<std::string>{"achievement_ordinary"});
    QCOMPARE(again.best_scores().at("board_3"), std::int64_t{95});
    QVERIFY(again.is_logged_in());
}

void PlatformTest::damaged_store_file_is_kept_aside() {
    TempDir dir;
    const auto file = dir.path / "store.json";
    std::ofstream(file) << "{ not json";
    LocalStoreService store(file);
    QVERIFY(store.achievements().empty());
    QVERIFY(std::filesystem::exists(dir.path / "store.json.broken"));
    store.unlock_achievement("a");
    std::ifstream kept(dir.path / "store.json.broken");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    QCOMPARE(text, std::string("{ not json"));
}

void PlatformTest::achievements_view_names_levels() {
    AppWorld w;
    w.app->store().unlock_achievement("achievement_nightmare");
    w.app->store().submit_score("leaderboard_level_3", 88);
    w.app->store().submit_score("custom_board", 90);
    w.s().game.open_page("home/achievements");
    QStringList lines;
    for (auto* l : w.win().page<AchievementsPage>()->findChildren<QLabel*>()) lines << l->text();
    QVERIFY(lines.contains("🏅 通关「噩梦」"));
    QVERIFY(lines.contains("⏱ 「普通」：最快 88 回合"));
    QVERIFY(lines.contains("⏱ custom_board：最快 90 回合"));  // an id of another build stays as it is
    QCOMPARE(leaderboard_title("leaderboard_level_x", w.s().item_manager.difficulty_dic),
             std::string("leaderboard_level_x"));
}

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
