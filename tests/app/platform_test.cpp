// The desktop stand-ins: the local store keeps what it is told across starts
// and never writes over a file it could not read.
#include "app_fixture.h"

#include <fstream>

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void store_keeps_achievements_and_best_clears();
    void damaged_store_file_is_kept_aside();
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

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
