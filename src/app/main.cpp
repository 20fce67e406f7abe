// fiefdom: the game in a window.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <cstdlib>
#include <iostream>

#include "app/app.h"
#include "app/app_window.h"

int main(int argc, char** argv) {
    QElapsedTimer startup;
    startup.start();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("fiefdom");
    QApplication::setApplicationDisplayName("方寸领地");

    if (!fief::app::install_fonts())
        qWarning("no CJK font found: Chinese text may not render (install fonts-wqy-microhei)");

    fief::app::AppConfig config;
    const std::filesystem::path exe = std::filesystem::absolute(argv[0]);
    config.data_dir = fief::default_data_dir(exe);
    config.assets_dir = fief::app::default_assets_dir(exe);
    config.user_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    if (const char* quiet = std::getenv("FIEF_NO_AUDIO"); quiet && *quiet && std::string(quiet) != "0")
        config.audio = false;
    std::filesystem::create_directories(config.user_dir);
    fief::app::install_style(config.assets_dir);

    fief::app::App app(config);
    // The run save of every bout goes to disk on a worker thread: a slow disk never stalls a frame.
    app.services().save_game_manager.set_background_writes(true);
    if (const char* fail = std::getenv("FIEF_AD_FAIL"); fail && *fail)
        app.ads().fail_code = "500 模拟的广告加载失败";

    // Screens replaced during a turn of the event loop are destroyed when it goes idle.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &qapp,
                     [&app] { app.services().game.end_frame(); });

    app.window().show();
    if (const char* t = std::getenv("FIEF_STARTUP_TIME"); t && std::string(t) == "1") {
        // The first zero timer fires once the window has been shown and painted.
        QTimer::singleShot(0, &qapp, [&startup] {
            std::cerr << "startup time: " << startup.elapsed() << " ms" << std::endl;
        });
    }
    return QApplication::exec();
}
