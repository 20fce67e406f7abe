// fiefdom: the game in a window.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>
#include <cstdlib>
#include <iostream>

#include "app/app.h"
#include "app/app_window.h"
#include "app/scale/ui_scale.h"
#include "core/util/paths.h"
#include "core/context/scenes.h"

namespace {

// The id of the desktop entry, the icon and the metainfo.
constexpr const char* kAppId = "io.github.fiefdom.Fiefdom";

std::filesystem::path env_dir(const char* var, std::filesystem::path fallback) {
    if (const char* d = std::getenv(var); d && *d) return d;
    return fallback;
}

QIcon app_icon() {
    QIcon icon;
    for (int size : {48, 64, 128, 256, 512})
        icon.addFile(QString(":/icons/%1x%1/apps/%2.png").arg(size).arg(kAppId), QSize(size, size));
    return icon;
}

// --smoke: waits for the home screen, prints where the content and the saves
// come from, the application id and the window icon's sizes, and quits.
// Non-zero when the home screen never came or the content reported errors.
// The install test starts the installed game this way.
void run_smoke_check(fief::app::App& app) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [&app, poll, deadline = QDeadlineTimer(30000)] {
        const bool home = app.window().scene_name() == fief::screen::home && app.window().scene() &&
                          app.window().scene()->isVisible();
        if (!home && !deadline.hasExpired()) return;
        poll->stop();
        const auto& errors = app.services().error_log.lines;
        for (const std::string& e : errors) std::cout << "error: " << e << "\n";
        QStringList icon_sizes;
        for (const QSize& size : QApplication::windowIcon().availableSizes())
            icon_sizes << QString::number(size.width());
        const fief::app::AppConfig& c = app.config();
        std::cout << (home ? "home screen shown" : "no home screen; screen: " + app.window().scene_name())
                  << "\n"
                  << "data: " << c.data_dir.string() << "\nassets: " << c.assets_dir.string()
                  << "\nuser: " << c.user_dir.string()
                  << "\nid: " << QGuiApplication::desktopFileName().toStdString()
                  << "\nfont: " << QApplication::font().families().join(", ").toStdString()
                  << "\nicon: " << icon_sizes.join(' ').toStdString() << std::endl;
        QApplication::exit(home && errors.empty() ? 0 : 1);
    });
    poll->start(50);
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer startup;
    startup.start();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("fiefdom");
    QApplication::setApplicationDisplayName("方寸领地");
    QApplication::setOrganizationName("fiefdom");
    QApplication::setOrganizationDomain("fiefdom.github.io");
    QApplication::setDesktopFileName(kAppId);
    QApplication::setWindowIcon(app_icon());

    if (!fief::app::install_fonts())
        qWarning("no CJK font found: Chinese text may not render (install fonts-wqy-microhei)");

    fief::app::AppConfig config;
    // The real file of the program, not argv[0]: a launcher starts it by bare name.
    const std::filesystem::path exe = QCoreApplication::applicationFilePath().toStdString();
    config.data_dir = env_dir("FIEF_DATA_DIR", fief::default_data_dir(exe));
    config.assets_dir = env_dir("FIEF_ASSETS_DIR", fief::app::default_assets_dir(exe));
    // The driver's folder, and the one players' saves have always been in
    // ($XDG_DATA_HOME/fiefdom): with an organisation name set, QStandardPaths
    // would put it one level deeper.
    config.user_dir = fief::default_user_dir();
    if (const char* quiet = std::getenv("FIEF_NO_AUDIO"); quiet && *quiet && std::string(quiet) != "0")
        config.audio = false;
    std::filesystem::create_directories(config.user_dir);
    fief::app::install_style(config.assets_dir);

    fief::app::App app(config);
    // The run save of every bout goes to disk on a worker thread: a slow disk never stalls a frame.
    app.services().save_game_manager.set_background_writes(true);
    if (const char* fail = std::getenv("FIEF_AD_FAIL"); fail && *fail)
        app.ads().fail_code = "500 模拟的广告加载失败";
    // The player's UI scale from the settings file; the default costs nothing.
    if (const double scale = app.services().save_game_manager.prefs.ui_scale; scale != 1)
        fief::app::apply_ui_scale(app, scale, false);

    // Screens replaced during a turn of the event loop are destroyed when it goes idle,
    // and the run is saved once a bout has been played.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &qapp,
                     [&app] {
                         app.services().game.end_frame();
                         app.at_rest();
                     });

    app.window().show();
    if (const char* t = std::getenv("FIEF_STARTUP_TIME"); t && std::string(t) == "1") {
        // Told after the first frame was painted, then again once audio is open (it opens after that frame).
        app.after_first_frame([&startup, &app] {
            std::cerr << "startup time: " << startup.elapsed() << " ms" << std::endl;
            QTimer::singleShot(0, &app.music(), [&startup, &app] {
                std::cerr << "audio open: " << startup.elapsed() << " ms ("
                          << (app.music().opened() ? "sound on" : "sound off") << ")" << std::endl;
            });
        });
    }
    if (QApplication::arguments().contains("--smoke")) run_smoke_check(app);
    return QApplication::exec();
}
