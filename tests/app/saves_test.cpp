// The window's run save: written when a run begins, after every bout and when the
// app is put away, so that continuing shows the run as the player left it; a failed
// write told once; and a kill at any moment leaves a run to continue.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QSocketNotifier>
#include <fstream>
#include <iostream>

#include "app/platform/run_save_points.h"
#include "app/screens/outer_pages.h"
#include "app_fixture.h"
#include "core/ports/recording_shell.h"
#include "core/save/atomic_file.h"
#include "core/save/json_fields.h"
#include "core/save/save_game_manager.h"
#include "core/save/save_records.h"
#include "core/turn/bout_cycle.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

namespace {
// The run in the run save, read as a new program start would; null when there is none.
std::shared_ptr<GameMainData> saved_run(const std::filesystem::path& user) {
    auto text = read_file(user / "savegame");
    if (!text) return nullptr;
    SavedGame saved;
    std::string why;
    if (parse_run_save(*text, saved, why) != SaveReadStatus::ok) return nullptr;
    for (auto& r : saved.saved_data)
        if (r && r->name == "game_main_data") return r;
    return nullptr;
}

struct Figures {
    std::int64_t bout, hp, cereal, wood, stone, knowledge, level, exp;
    std::size_t modules;
    bool operator==(const Figures&) const = default;
};
Figures figures(const GameMainData& r) {
    return {r.bout(),  r.hp(),      r.cereal(),
            r.wood(),  r.stone(),   r.knowledge(),
            r.level(), r.now_exp(), r.module_cell_dic.size()};
}
QString show(const Figures& f) {
    return QString("bout %1 hp %2 cereal %3 wood %4 stone %5 knowledge %6 level %7 exp %8 modules %9")
        .arg(f.bout)
        .arg(f.hp)
        .arg(f.cereal)
        .arg(f.wood)
        .arg(f.stone)
        .arg(f.knowledge)
        .arg(f.level)
        .arg(f.exp)
        .arg(f.modules);
}

std::vector<ErrorBox*> save_notices(AppWorld& w) {
    std::vector<ErrorBox*> out;
    for (ErrorBox* b : w.overlays<ErrorBox>())
        if (b->text().startsWith("存档失败")) out.push_back(b);
    return out;
}
}  // namespace

class SaveTest : public QObject {
    Q_OBJECT
  private slots:
    void continuing_shows_the_run_as_it_was_left();
    void a_run_left_in_its_first_bout_is_offered();
    void a_failed_save_is_told_once_and_tried_again();
    void a_failed_settings_or_meta_save_is_told_once();
    void killing_the_app_never_loses_the_run();
    void a_run_resumes_exactly_after_a_kill_in_the_background();
};

void SaveTest::continuing_shows_the_run_as_it_was_left() {
    TempDir user;
    Figures left{};
    {
        AppWorld w("home/home", user.path);
        w.start_run(3);
        w.app->at_rest();
        for (int i = 0; i < 12; ++i) {
            w.main()->next_bout_button()->click();
            w.settle();
            w.app->at_rest();
        }
        auto& run = *w.s().game.game_main_data;
        // After a bout the save holds the bout's outcome, the wave of bout 10 included.
        auto after_bout = saved_run(user.path);
        QVERIFY(after_bout);
        QCOMPARE(show(figures(*after_bout)), show(figures(run)));
        // What the player does within a bout is written when the app is put away.
        run.set_wood(run.wood() + 7);
        for (const CellPtr& cell : run.cell_arr)
            if (!cell->data) {
                w.put(cell->coordinate.x, cell->coordinate.y, "PNo1", 1);
                break;
            }
        w.app->at_rest();
        QVERIFY(saved_run(user.path)->wood() != run.wood());
        w.app->on_application_state(Qt::ApplicationActive);
        QVERIFY(saved_run(user.path)->wood() != run.wood());
        w.app->on_application_state(Qt::ApplicationSuspended);
        left = figures(run);
        QCOMPARE(show(figures(*saved_run(user.path))), show(left));
    }
    AppWorld again("home/home", user.path);
    QVERIFY(again.s().save_game_manager.load_game());
    again.settle();
    QCOMPARE(show(figures(*again.s().game.game_main_data)), show(left));
}

void SaveTest::a_run_left_in_its_first_bout_is_offered() {
    TempDir user;
    {
        AppWorld w("home/home", user.path);
        w.start_run();
        w.app->at_rest();
    }
    AppWorld again("home/home", user.path);
    auto* home = again.win().scene_as<HomePage>();
    QVERIFY(home);
    home->start_button()->click();
    again.settle();
    auto* ask = again.overlay<AskOverlay>();
    QVERIFY(ask);
    QCOMPARE(ask->message(), QString("检测到有存档，是否加载存档"));
    ask->answer(true);
    again.settle();
    QVERIFY(again.main());
    QCOMPARE(again.s().game.game_main_data->bout(), std::int64_t{1});
}

void SaveTest::a_failed_save_is_told_once_and_tried_again() {
    AppWorld w;
    auto& saves = w.s().save_game_manager;
    saves.set_background_writes(true);
    w.start_run();
    w.app->at_rest();
    auto block = [&] {
        std::filesystem::remove(saves.run_save_path());
        std::filesystem::create_directories(saves.run_save_path() / "in-the-way");
    };
    auto bout = [&] {
        w.main()->next_bout_button()->click();
        w.settle();
        w.app->at_rest();
        saves.flush_run_saves();  // the worker has finished: its results are in
        w.settle();
    };
    block();
    bout();
    auto notices = save_notices(w);
    QCOMPARE(notices.size(), std::size_t{1});
    QVERIFY2(notices[0]->text().startsWith("存档失败：savegame: rename"), qPrintable(notices[0]->text()));
    notices[0]->expire();
    w.settle();
    // Every save point tries again, without saying it again.
    const auto failed = saves.failed_writes();
    bout();
    QVERIFY(saves.failed_writes() > failed);
    QVERIFY(save_notices(w).empty());
    // Once a write lands the run is there again, and a new failure is told again.
    std::filesystem::remove_all(saves.run_save_path());
    bout();
    QVERIFY(save_notices(w).empty());
    QCOMPARE(saved_run(w.temp.path)->bout(), w.s().game.game_main_data->bout());
    block();
    bout();
    QCOMPARE(save_notices(w).size(), std::size_t{1});
    std::filesystem::remove_all(saves.run_save_path());
    saves.set_background_writes(false);
}

void SaveTest::a_failed_settings_or_meta_save_is_told_once() {
    AppWorld w;
    auto& saves = w.s().save_game_manager;
    std::filesystem::remove(saves.config_path());
    std::filesystem::create_directories(saves.config_path() / "in-the-way");
    w.s().game.open_page("music/setting_ui");
    QSlider* music = w.win().page<SettingPage>()->music_slider();
    for (int v : {10, 20, 30}) music->setValue(v);
    w.settle();
    auto notices = save_notices(w);
    QCOMPARE(notices.size(), std::size_t{1});
    QVERIFY2(notices[0]->text().startsWith("存档失败：config.ini"), qPrintable(notices[0]->text()));
    notices[0]->expire();
    w.win().page<SettingPage>()->deleteLater();
    w.settle();

    // The meta save keeps its previous file as the backup: that is the write that fails here.
    w.s().game.set_gemstone(5);
    std::filesystem::remove(saves.meta_backup_path());
    std::filesystem::create_directories(saves.meta_backup_path() / "in-the-way");
    w.s().game.set_gemstone(6);
    w.s().game.set_gemstone(7);
    w.settle();
    notices = save_notices(w);
    QCOMPARE(notices.size(), std::size_t{1});
    QVERIFY2(notices[0]->text().startsWith("存档失败：saveGamData"), qPrintable(notices[0]->text()));
}

// The app's save path (background writer, the save points, the rename), killed at
// random moments of play: from the moment the run is shown there is always one to continue.
void SaveTest::killing_the_app_never_loses_the_run() {
    TempDir dir;
    const auto data = env_dir("FIEF_DATA_DIR", FIEF_SOURCE_DATA_DIR);
    for (int round = 0; round < 12; ++round) {
        int shown[2];
        QCOMPARE(pipe(shown), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // No Qt here: only the core and the app's plain save points, as the window drives them.
            close(shown[0]);
            RecordingShell shell;
            ManualClock clock;
            NoAdService ads;
            RecordingStoreService store;
            Services s({shell, clock, ads, store}, {data, dir.path, static_cast<std::uint64_t>(round)});
            s.error_log.echo = false;
            s.save_game_manager.set_background_writes(true);
            RunSavePoints points;
            fief::start_run(nullptr);
            points.at_rest(s);
            const char one = 1;
            if (write(shown[1], &one, 1) != 1) _exit(2);
            for (;;) {
                GameMainData* run = current_run();
                if (!run || run_has_ended(*run) || run->bout() >= 12) {
                    fief::start_run(nullptr);
                } else {
                    run->set_hp(run->max_hp());
                    next_bout_press();
                }
                s.game.end_frame();
                points.at_rest(s);
            }
        }
        close(shown[1]);
        char c = 0;
        const bool ready = read(shown[0], &c, 1) == 1;
        close(shown[0]);
        usleep(static_cast<useconds_t>(2000 + round * 3500));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY2(ready, "the child never showed its run");
        QVERIFY2(saved_run(dir.path), qPrintable(QString("round %1: no run to continue").arg(round)));
    }
}

namespace {
// The whole run record as the save writer sees it: what "exactly" means below.
std::string run_record(GameMainData& run) {
    return JsonWriter(true).write(run).dump();
}

// The window process of the test below, started as this test program with
// FIEF_BACKGROUND_CHILD set to its user folder: plays a few bouts, changes the run
// within a bout, the meta values and a setting without writing them, writes what
// it holds to "expected" and says "ready". A line on its input is the system putting
// it away: the application's state change, then "away"; then it waits to be killed.
int background_child(int argc, char** argv, const std::filesystem::path& user) {
    QApplication qapp(argc, argv);
    AppWorld w("home/home", user);
    w.start_run(3);
    w.app->at_rest();
    for (int i = 0; i < 4; ++i) {
        w.main()->next_bout_button()->click();
        w.settle();
        w.app->at_rest();
    }
    Services& s = w.s();
    GameMainData& run = *s.game.game_main_data;
    run.set_wood(run.wood() + 7);
    for (const CellPtr& cell : run.cell_arr)
        if (!cell->data) {
            w.put(cell->coordinate.x, cell->coordinate.y, "PNo1", 2);
            break;
        }
    Game& game = s.game;
    game.restore_meta(game.gemstone() + 9, game.intensify_id_dic(), game.spectacle_id_dic(),
                      game.need_save_dic());
    s.save_game_manager.prefs.ui_scale = 1.5;
    std::ofstream(user / "expected") << game.gemstone() << "\n" << run_record(run) << "\n";
    std::cout << "ready" << std::endl;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &qapp, [&input] {
        input.setEnabled(false);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationSuspended);
        std::cout << "away" << std::endl;
    });
    return QApplication::exec();
}

bool read_line_until(QProcess& p, const QByteArray& want) {
    while (p.waitForReadyRead(20000))
        while (p.canReadLine())
            if (p.readLine().trimmed() == want) return true;
    return false;
}
}  // namespace

// The system puts the game away and later ends its process without a word (SIGKILL):
// started again, the run continues exactly as it was left, with the meta save and the
// settings as they were.
void SaveTest::a_run_resumes_exactly_after_a_kill_in_the_background() {
    TempDir user;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIEF_BACKGROUND_CHILD", QString::fromStdString(user.path.string()));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForStarted(), "the window process did not start");
    QVERIFY2(read_line_until(child, "ready"), "the window process never got its run ready");
    const std::string saved_before = read_file(user.path / "savegame").value_or("");
    child.write("away\n");
    QVERIFY2(read_line_until(child, "away"), "the window process never heard the state change");
    kill(static_cast<pid_t>(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    std::ifstream expected(user.path / "expected");
    std::int64_t gemstone = -1;
    std::string record;
    expected >> gemstone;
    std::getline(expected >> std::ws, record);
    QVERIFY(!record.empty());
    QVERIFY2(saved_before.find("\"wood\"") != std::string::npos, "no run save before the state change");

    AppWorld again("home/home", user.path);
    QCOMPARE(again.s().game.gemstone(), gemstone);
    QCOMPARE(again.s().save_game_manager.prefs.ui_scale, 1.5);
    QVERIFY(again.s().save_game_manager.load_game());
    again.settle();
    QCOMPARE(QString::fromStdString(run_record(*again.s().game.game_main_data)),
             QString::fromStdString(record));
}

int main(int argc, char** argv) {
    if (const char* dir = std::getenv("FIEF_BACKGROUND_CHILD"); dir && *dir)
        return background_child(argc, argv, dir);
    QApplication app(argc, argv);
    SaveTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "saves_test.moc"
