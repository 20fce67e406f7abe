// The desktop stand-ins: the local store keeps what it is told across starts
// and never writes over a file it could not read.
#include <QAudioDevice>
#include <QMediaDevices>
#include <cmath>
#include <fstream>

#include "app/audio/music_manager.h"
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
    void music_runs_only_when_audible_on_a_device();
    void audio_opens_after_the_first_frame();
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

// Audio on: nothing is made before open() (the first frame never waits for the
// device); then the music player is made only while a device exists and the music
// can be heard; muting drops it and raising the volume makes it again.
void PlatformTest::music_runs_only_when_audible_on_a_device() {
    const bool device = !QMediaDevices::audioOutputs().isEmpty();
    MusicManager music(std::filesystem::path(FIEF_SOURCE_ASSETS_DIR) / "sounds", true, 0);
    music.switch_BGM(QUrl::fromLocalFile(QStringLiteral(FIEF_SOURCE_ASSETS_DIR "/sounds/bgm.wav")).toString());
    music.set_volume(MusicManager::SFX, 0.8);
    music.play_sfx("merge");
    QVERIFY(!music.opened());
    QVERIFY(!music.music_running());
    music.open();
    // The track and the volumes chosen before opening hold.
    QCOMPARE(music.music_running(), device);
    QVERIFY(std::abs(music.get_volume(MusicManager::SFX) - 0.8) < 1e-9);
    music.set_volume(MusicManager::BGM, 0);
    QVERIFY(!music.music_running());
    music.set_volume(MusicManager::BGM, 1);
    music.set_volume(MusicManager::MASTER, 0);
    QVERIFY(!music.music_running());
    music.set_volume(MusicManager::MASTER, 0.5);
    QCOMPARE(music.music_running(), device);
    QCOMPARE(music.get_volume(MusicManager::BGM), 1.0);

    MusicManager quiet(std::filesystem::path(FIEF_SOURCE_ASSETS_DIR) / "sounds", false, 0);
    quiet.open();
    QVERIFY(!quiet.opened());
    quiet.switch_BGM(QStringLiteral("file:///nowhere.wav"));
    QVERIFY(!quiet.music_running());
}

// With sound on, the window is made and painted before anything touches the audio
// backend; the audio opens on the turn of the event loop after that first frame.
void PlatformTest::audio_opens_after_the_first_frame() {
    TempDir user;
    AppConfig cfg;
    cfg.data_dir = env_dir("FIEF_DATA_DIR", FIEF_SOURCE_DATA_DIR);
    cfg.assets_dir = env_dir("FIEF_ASSETS_DIR", FIEF_SOURCE_ASSETS_DIR);
    cfg.user_dir = user.path;
    cfg.audio = true;
    cfg.manual_frames = true;
    cfg.first_scene = "home/home";
    App app(cfg);
    app.services().error_log.echo = false;
    bool painted_first = false;
    app.after_first_frame([&] { painted_first = !app.music().opened(); });
    QCoreApplication::processEvents();
    QVERIFY2(!app.music().opened(), "audio opened before the window was shown");
    app.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
    for (int i = 0; i < 5 && !app.music().opened(); ++i) QCoreApplication::processEvents();
    QVERIFY(painted_first);
    QVERIFY(app.music().opened());
    // Without a device nothing plays and nothing breaks.
    if (QMediaDevices::audioOutputs().isEmpty()) QVERIFY(!app.music().music_running());
    app.music().play_sfx("merge");
}

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
