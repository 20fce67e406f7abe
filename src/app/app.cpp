#include "app/app.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QTimer>
#include <QUrl>

#include "app/app_window.h"
#include "app/style/display.h"
#include "core/util/paths.h"

namespace fief::app {

namespace {
// Sees the window's first paint and, once it is done, runs what waited for it.
class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(QWidget* window, std::function<void()> done) : window_(window), done_(std::move(done)) {
        window_->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            window_->removeEventFilter(this);
            // Queued: the frame is painted and flushed before the callbacks run.
            QTimer::singleShot(0, this, [this] { done_(); });
        }
        return false;
    }

  private:
    QWidget* window_;
    std::function<void()> done_;
    bool seen_ = false;
};
}  // namespace

App::App(AppConfig config)
    : config_(std::move(config)),
      clock_(config_.clock ? *config_.clock : static_cast<Clock&>(system_clock_)),
      ads_(clock_),
      store_(config_.user_dir / "store.json"),
      frames_(clock_, config_.manual_frames),
      services_(std::make_unique<Services>(Ports{shell_, clock_, ads_, store_},
                                           ServicesConfig{config_.data_dir, config_.user_dir, config_.seed})),
      session_(std::make_unique<Session>([this](bool yes) { return window_ && window_->answer_question(yes); },
                                         [this] { return window_ ? window_->open_question() : std::string{}; })),
      music_(config_.assets_dir / "sounds", config_.audio, config_.button_delay_ms),
      window_(std::make_unique<AppWindow>(*this)) {
    // The main screen's undo takes back the last moves of a bout.
    session_->keep_undo(kUndoDepth);
    // The settings file was read when the services started.
    const AudioVolumes& v = services_->save_game_manager.audio;
    music_.set_volume(MusicManager::MASTER, v.master);
    music_.set_volume(MusicManager::SFX, v.sfx);
    music_.set_volume(MusicManager::BGM, v.bgm);
    set_colour_safe_palette(services_->save_game_manager.prefs.colour_safe);
    shell_.attach(window_.get());
    ads_.set_host(window_.get());
    music_.switch_BGM(
        QUrl::fromLocalFile(QString::fromStdString(asset("sounds/bgm.wav").string())).toString());
    services_->game.setScene(config_.first_scene);
    // Finding the audio device can take longer than the whole start: the first frame never waits for it.
    // Queued once more, so that whatever else waited for the frame goes first.
    after_first_frame([this] { QTimer::singleShot(0, &music_, [this] { music_.open(); }); });
    first_frame_watch_ = std::make_unique<FirstFrameWatch>(window_.get(), [this] {
        first_frame_done_ = true;
        auto waiting = std::move(first_frame_);
        first_frame_.clear();
        for (auto& f : waiting) f();
    });
    state_watch_ = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                                    [this](Qt::ApplicationState st) { on_application_state(st); });
    quit_watch_ = QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { save_now(); });
}

void App::at_rest() {
    save_points_.at_rest(*services_);
}

void App::save_now() {
    save_points_.now(*services_);
}

void App::on_application_state(Qt::ApplicationState state) {
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) save_now();
}

void App::after_first_frame(std::function<void()> f) {
    if (first_frame_done_)
        f();
    else
        first_frame_.push_back(std::move(f));
}

App::~App() {
    first_frame_watch_.reset();
    QObject::disconnect(state_watch_);
    QObject::disconnect(quit_watch_);
    // Screens refer to the services: they go first.
    shell_.attach(nullptr);
    window_.reset();
}

std::filesystem::path default_assets_dir(const std::filesystem::path& executable) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const fs::path installed = installed_content_dir(executable) / "assets";
        fs::exists(installed / "style.qss", ec))
        return installed;
    for (fs::path dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "assets" / "style.qss")) return dir / "assets";
        if (dir == dir.root_path()) break;
    }
    return FIEF_SOURCE_ASSETS_DIR;
}

QStringList ui_font_families() {
    // WenQuanYi Micro Hei is the game's face: a clear sans-serif hei that covers all of
    // GBK in 5 MB, required by the setup script and the package. Noto Sans CJK SC is what
    // an Android phone has; then the other common faces of simplified Chinese, then
    // whatever CJK face the system has, and colour emoji for the module pictures.
    static const char* const wanted[] = {"WenQuanYi Micro Hei", "Noto Sans CJK SC",    "Source Han Sans SC",
                                         "Noto Sans SC",        "Droid Sans Fallback", "Microsoft YaHei",
                                         "PingFang SC"};
    const QStringList cjk = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    QStringList families;
    for (const char* w : wanted)
        if (cjk.contains(w)) families << w;
    for (const QString& f : cjk)
        if (families.size() < 4 && !families.contains(f) && !QFontDatabase::isPrivateFamily(f)) families << f;
    if (QFontDatabase::families().contains("Noto Color Emoji")) families << "Noto Color Emoji";
    return families;
}

bool install_fonts() {
    const QStringList families = ui_font_families();
    QFont f = QApplication::font();
    // Qt would fall back to a CJK face by itself, but a different one on each system:
    // the list is set so that every machine draws the same face and never a box.
    if (!families.isEmpty()) f.setFamilies(families);
    f.setPointSizeF(11);
    QApplication::setFont(f);
    return !families.isEmpty() && families.front() != "Noto Color Emoji";
}

void install_style(const std::filesystem::path& assets_dir) {
    QFile f(QString::fromStdString((assets_dir / "style.qss").string()));
    if (f.open(QIODevice::ReadOnly)) qApp->setStyleSheet(QString::fromUtf8(f.readAll()));
}

}  // namespace fief::app
