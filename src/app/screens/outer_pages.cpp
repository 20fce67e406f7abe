/*
 * Builds the pages around a run: the start splash, the home menu, the end and win screens, and the
 * settings and achievements layers. Pages read the services, the current run or the scene
 * controller while they are built, then send the player's choices back as session commands or as
 * scene and page changes on the game service. The splash hands over to home by timer, and home
 * leads to the difficulty page or to loading a save. Callbacks that use a home page after a
 * service answers hold it in a QPointer, since it may be gone by then. The two layers close by
 * hiding first and deleting later.
 */
#include "app/screens/outer_pages.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

#include "app/app.h"
#include "app/app_window.h"
#include "app/scale/ui_scale.h"
#include "app/screens/guide/guide_banner.h"
#include "app/widgets/module_art.h"
#include "core/catalog/item_manager.h"
#include "core/meta/end_of_run.h"
#include "core/turn/main_controller.h"
#include "core/util/format.h"
#include "core/context/scenes.h"

namespace fief::app {

namespace {
// Reads the bytes as UTF-8, so Chinese text and emoji in the core's strings come through whole.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QPushButton* menu_button(const QString& text, const char* name, QWidget* parent) {
    // The parent owns the button but does not lay it out: the caller still has to add it to a
    // layout. NoFocus keeps a click from moving the keyboard focus here.
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    scaled_limit(b, UiLimit::min_height, 52);
    return b;
}

// The end and win screens open the history on the run just played.
void add_history_link(App& app, QWidget* page, QVBoxLayout* lay) {
    auto* run = current_run();
    // With no run, no log or a log that was not recorded, nothing is added, so the pages can call
    // this without checking first.
    if (!run || !run->run_log || !run->run_log->recorded) return;
    auto* b = menu_button("📈 本局战绩", "runHistoryButton", page);
    lay->addWidget(b);
    // The id is copied into the lambda, so the button does not need the run object to live on.
    // With the page as context, the connection ends when the page does.
    QObject::connect(b, &QPushButton::pressed, page,
                     [&app, id = run->run_log->id] { app.services().game.open_page(screen::history, id); });
}

// The settings file keeps what the buses hold.
void store_volumes(SaveGameManager& saves, const MusicManager& music) {
    // All three buses are copied whichever slider moved, so the saved set matches the live one as
    // a whole.
    saves.audio.master = music.get_volume(MusicManager::MASTER);
    saves.audio.sfx = music.get_volume(MusicManager::SFX);
    saves.audio.bgm = music.get_volume(MusicManager::BGM);
    saves.save_config();
}
}  // namespace

// ---- start screen ----

StartPage::StartPage(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("startPage");
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    // The emblem and texts sit in a widget of their own, so the opacity effect fades them while
    // the page's background stays.
    content_ = new QWidget(this);
    auto* lay = new QVBoxLayout(content_);
    auto* emblem = new QLabel("🏰", content_);
    emblem->setObjectName("startEmblem");
    emblem->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel("方寸领地", content_);
    title->setObjectName("startTitle");
    title->setAlignment(Qt::AlignCenter);
    auto* sub = new QLabel("合成 · 建设 · 守卫", content_);
    sub->setObjectName("startSubtitle");
    sub->setAlignment(Qt::AlignCenter);
    lay->addStretch(1);
    lay->addWidget(emblem);
    lay->addWidget(title);
    lay->addWidget(sub);
    lay->addStretch(1);
    outer->addWidget(content_);
    effect_ = new QGraphicsOpacityEffect(content_);
    effect_->setOpacity(1);
    content_->setGraphicsEffect(effect_);
    // With manual frames neither timer is started, so the splash does not fade or move on by
    // itself. Otherwise the timers have the page as context and do not fire once it is destroyed.
    if (!app_.config().manual_frames) {
        QTimer::singleShot(kFadeDelayMs, this, &StartPage::start_fade);
        // Both delays count from construction and the switch does not wait for the fade. For the
        // whole fade to be seen, kSwitchMs has to be at least kFadeDelayMs plus kFadeMs.
        QTimer::singleShot(kSwitchMs, this, &StartPage::go_home);
    }
}

// Fades by elapsed time, not by frame count: halfway through kFadeMs t is 0.5 and the opacity 0.5.
// A late frame is capped at t = 1, so the opacity ends at exactly 0, and the callback then returns
// false because no fading is left.
void StartPage::start_fade() {
    fade_start_ = app_.frames().now_ms();
    app_.frames().add(this, [this](std::int64_t now) {
        const double t = std::min(1.0, static_cast<double>(now - fade_start_) / kFadeMs);
        effect_->setOpacity(1 - t);
        return t < 1;
    });
}

void StartPage::go_home() {
    app_.services().game.setScene(screen::home);
}

double StartPage::opacity() const {
    return effect_->opacity();
}

// ---- home screen ----

HomePage::HomePage(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("homePage");
    setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(36, 24, 36, 24);
    auto* title = new QLabel("🏰 方寸领地", this);
    title->setObjectName("homeTitle");
    title->setAlignment(Qt::AlignCenter);
    gems_ = new QLabel(this);
    gems_->setObjectName("homeGems");
    gems_->setAlignment(Qt::AlignCenter);
    lay->addStretch(1);
    lay->addWidget(title);
    lay->addWidget(gems_);
    lay->addSpacing(24);

    // The login button and the menu have a container each, so switching between the two states is
    // one hide and one show.
    login_ = new QWidget(this);
    auto* login_lay = new QVBoxLayout(login_);
    auto* login_button = menu_button("登录", "loginButton", login_);
    login_lay->addWidget(login_button);
    lay->addWidget(login_);

    menu_ = new QWidget(this);
    auto* menu_lay = new QVBoxLayout(menu_);
    menu_lay->setSpacing(12);
    start_ = menu_button("⚔️ 开始游戏", "startButton", menu_);
    upgrade_ = menu_button("💎 强化", "upgradeButton", menu_);
    achievements_ = menu_button("🏆 成就", "achievementsButton", menu_);
    settings_ = menu_button("⚙️ 设置", "settingsButton", menu_);
    exit_ = menu_button("🚪 退出游戏", "exitButton", menu_);
    for (auto* b : {start_, upgrade_, achievements_}) menu_lay->addWidget(b);
    // The two books of the player's own: past runs and everything met so far.
    auto* books = new QHBoxLayout;
    books->setSpacing(12);
    for (auto [text, name, page] : {std::tuple{"📜 战绩", "historyButton", screen::history},
                                    std::tuple{"📖 图鉴", "encyclopediaButton", screen::encyclopedia}}) {
        auto* b = menu_button(text, name, menu_);
        books->addWidget(b);
        // The page key is copied into a std::string because the lambda outlives the loop's tuple.
        connect(b, &QPushButton::pressed, this, [this, page = std::string(page)] { app_.services().game.open_page(page); });
    }
    menu_lay->addLayout(books);
    // Added after the row of books, so settings and exit come last in the menu although they were
    // created earlier.
    for (auto* b : {settings_, exit_}) menu_lay->addWidget(b);
    lay->addWidget(menu_);
    lay->addStretch(2);

#ifdef Q_OS_ANDROID
    // The store service gates play: a logged-in player goes through the play-time check first.
    if (app_.services().store.is_logged_in()) {
        // Both containers stay hidden while the check runs; on_compliance_result shows the menu
        // once it passes.
        login_->hide();
        menu_->hide();
        // The answer may come after the page was destroyed. The QPointer is null by then and the
        // result is dropped.
        QPointer<HomePage> self(this);
        app_.services().store.start_compliance([self](bool ok) {
            if (self) self->on_compliance_result(ok);
        });
    } else {
        // Only the login button shows. The menu follows after on_login_result has started the
        // play-time check and that has passed.
        login_->show();
        menu_->hide();
    }
#else
    // Off Android there is no login and no play-time check: the menu shows at once.
    login_->hide();
    menu_->show();
#endif

    connect(login_button, &QPushButton::pressed, this, [this] {
        QPointer<HomePage> self(this);
        app_.services().store.login([self](bool ok) {
            if (self) self->on_login_result(ok);
        });
    });
    connect(start_, &QPushButton::pressed, this, &HomePage::on_start);
    connect(upgrade_, &QPushButton::pressed, this,
            [this] { app_.services().game.open_page(screen::intensify); });
    connect(settings_, &QPushButton::pressed, this,
            [this] { app_.services().game.open_page(screen::settings); });
    connect(achievements_, &QPushButton::pressed, this,
            [this] { app_.services().game.open_page(screen::achievements); });
    connect(exit_, &QPushButton::pressed, this, [] { QApplication::quit(); });
    refresh();
}

// The gem count can change while another page is in front, so it is read again on each show.
void HomePage::showEvent(QShowEvent*) {
    refresh();
}

void HomePage::refresh() {
    gems_->setText(q(format("💎 永久宝石：%s", app_.services().game.gemstone())));
}

void HomePage::on_login_result(bool ok) {
    // A failed login changes nothing, so the button is still there for another try.
    if (!ok) return;
    QPointer<HomePage> self(this);
    // Logging in alone does not open the menu: the play-time check has to pass too, and its answer
    // goes through the same handler as at construction.
    app_.services().store.start_compliance([self](bool passed) {
        if (self) self->on_compliance_result(passed);
    });
}

void HomePage::on_compliance_result(bool ok) {
    if (ok) {
        login_->hide();
        menu_->show();
    } else {
        app_.services().store.logout();
    }
}

// With a save the player is asked first: yes loads it, no goes on to the difficulty page and
// leaves the save untouched here. Without one, the difficulty page opens from the callback of the
// button sound.
void HomePage::on_start() {
    Services& s = app_.services();
    if (s.save_game_manager.hava_save_game()) {
        // Captures the app and not the page, so the answer still works if the home page is gone
        // when it comes.
        s.game.ask("检测到有存档，是否加载存档", [&app = app_](bool yes) {
            if (yes)
                app.session().apply(cmd::Load{});
            else
                app.services().game.open_page(screen::difficulty);
        });
        // Without this return the difficulty page would also be opened while the question is still
        // waiting.
        return;
    }
    QPointer<HomePage> self(this);
    app_.music().play_button_down([self] {
        if (self) self->app_.services().game.open_page(screen::difficulty);
    });
}

// ---- end screen ----

EndPage::EndPage(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("endPage");
    setAttribute(Qt::WA_StyledBackground);
    Services& s = app_.services();
    // The core half settled the run when the scene was made; keep it alive with the screen.
    if (auto* c = s.game.scene_as<EndController>()) {
        // The non-null scene_as result is what makes the static cast valid. In any other scene
        // controller_ stays null, and the page then shows 0 gems and no video button.
        controller_ = std::static_pointer_cast<EndController>(s.game.scene_controller);
        (void)c;
    }
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(32, 24, 32, 24);
    auto* emblem = new QLabel("🔥", this);
    emblem->setObjectName("endEmblem");
    emblem->setAlignment(Qt::AlignCenter);
    headline_ = new QLabel(this);
    headline_->setObjectName("endHeadline");
    headline_->setAlignment(Qt::AlignCenter);
    headline_->setWordWrap(true);
    headline_->setText(
        q(format("领地失守，你的统治结束了。你获得了%s宝石", controller_ ? controller_->earned : 0)));
    auto* run_info = new QLabel(this);
    run_info->setObjectName("endInfo");
    run_info->setAlignment(Qt::AlignCenter);
    if (auto* run = current_run())
        run_info->setText(q(format("坚持了 %s 回合 · 领地等级 %s", run->bout(), run->level())));
    video_ = menu_button("📺 观看广告 额外获得40%宝石", "videoButton", this);
    back_ = menu_button("返回主页", "backButton", this);
    lay->addStretch(1);
    lay->addWidget(emblem);
    lay->addWidget(headline_);
    lay->addWidget(run_info);
    lay->addSpacing(24);
    lay->addWidget(video_);
    add_history_link(app_, this, lay);
    lay->addWidget(back_);
    lay->addStretch(2);
    // Leaves with false, as the win screen does; the settings page saves the run and sends true
    // instead.
    connect(back_, &QPushButton::pressed, this, [this] { app_.session().apply(cmd::Leave{false}); });
    connect(video_, &QPushButton::pressed, this, [this] { app_.session().apply(cmd::EndVideo{}); });
    // The offer can change while the screen is up, so each change of the controller sets the video
    // button's visibility again.
    if (controller_) controller_->changed.connect(token_, [this] { refresh(); });
    refresh();
}

void EndPage::refresh() {
    video_->setVisible(controller_ && controller_->video_offered);
}

// ---- win screen ----

WinPage::WinPage(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("winPage");
    setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(32, 24, 32, 24);
    auto* emblem = new QLabel("👑", this);
    emblem->setObjectName("endEmblem");
    emblem->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel("胜利！领地威名远扬", this);
    title->setObjectName("endHeadline");
    title->setAlignment(Qt::AlignCenter);
    summary_ = new QLabel(this);
    summary_->setObjectName("winSummary");
    summary_->setAlignment(Qt::AlignCenter);
    summary_->setWordWrap(true);
    // Without a current run the summary stays empty, and the title and back button still work.
    if (auto* run = current_run()) {
        // Counts the battles with by_flag set and skips empty slots: of three entries, one null,
        // one unset and one set, beaten is 1. The total shown beside it is battles_num, not the
        // array's size.
        std::int64_t beaten = 0;
        for (const auto& b : run->battles_arr)
            if (b && b->by_flag) ++beaten;
        std::string text;
        if (run->difficultyBuff) text += format("难度：%s\n", run->difficultyBuff->name);
        text += format("用时 %s 回合\n领地等级 %s\n击败关卡 %s/%s\n", run->bout(), run->level(), beaten,
                       run->battles_num);
        text += format("领地规模 %s×%s\n本局获得宝石：%s\n永久宝石：%s", run->wide(), run->long_(),
                       run->settled_gemstone, app_.services().game.gemstone());
        summary_->setText(q(text));
    }
    back_ = menu_button("返回主页", "backButton", this);
    lay->addStretch(1);
    lay->addWidget(emblem);
    lay->addWidget(title);
    lay->addWidget(summary_);
    lay->addSpacing(24);
    add_history_link(app_, this, lay);
    lay->addWidget(back_);
    lay->addStretch(2);
    connect(back_, &QPushButton::pressed, this, [this] { app_.session().apply(cmd::Leave{false}); });
}

// ---- settings ----

QSlider* make_volume_slider(App& app, const std::string& bus, QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName("volumeSlider");
    s->setRange(0, 100);
    // A negative index, as for a name that is not found, is raised to 0, so the slider then drives
    // bus 0 instead of indexing out of range.
    const int index = std::max(0, MusicManager::bus_index(bus));
    // Rounded, not cut off: 0.29 * 100 falls just below 29 in double arithmetic and would show as
    // 28. The value is set before the connection below, so building a slider does not write the
    // settings file.
    s->setValue(static_cast<int>(std::lround(app.music().get_volume(index) * 100)));
    // The style's handle stands 7 px above and below its 8 px groove: room for all of it.
    scaled_limit(s, UiLimit::min_height, 30);
    // Runs on each step of a drag, so the new volume is heard at once and the settings are saved
    // each time.
    QObject::connect(s, &QSlider::valueChanged, s, [&app, index](int v) {
        app.music().set_volume(index, v / 100.0);
        store_volumes(app.services().save_game_manager, app.music());
    });
    return s;
}

SettingPage::SettingPage(App& app, QWidget* parent) : DimLayer(parent), app_(app) {
    setObjectName("settingPage");
    auto* outer = new QVBoxLayout(this);
    panel_ = new QWidget(this);
    panel_->setObjectName("settingsPanel");
    panel_->setAttribute(Qt::WA_StyledBackground);
    scaled_fixed_width(panel_, 320);
    auto* lay = new QVBoxLayout(panel_);
    auto* title = new QLabel("⚙️ 设置", panel_);
    title->setObjectName("pageTitle");
    title->setAlignment(Qt::AlignCenter);
    lay->addWidget(title);
    lay->addWidget(new QLabel("🎵 音乐", panel_));
    music_ = make_volume_slider(app_, "BGM", panel_);
    lay->addWidget(music_);
    lay->addWidget(new QLabel("🔊 音效", panel_));
    sfx_ = make_volume_slider(app_, "SFX", panel_);
    lay->addWidget(sfx_);
    lay->addWidget(make_scale_row(app_, panel_));
    // The palette: the cells' family tints and the status icons, applied at once and kept.
    auto* palette = menu_button("", "paletteButton", panel_);
    // Reads the live palette and not the saved preference, so it has to be called after
    // set_colour_safe_palette. The button is captured by value because the lambda outlives this
    // constructor.
    auto show_palette = [palette] {
        palette->setText(colour_safe_palette() ? "🎨 配色：色弱友好" : "🎨 配色：标准");
    };
    show_palette();
    lay->addWidget(palette);
    connect(palette, &QPushButton::clicked, this, [this, show_palette] {
        SaveGameManager& saves = app_.services().save_game_manager;
        // The new value is the opposite of the live palette; the same value then goes to the
        // preference, the palette and the file, so the three agree.
        saves.prefs.colour_safe = !colour_safe_palette();
        set_colour_safe_palette(saves.prefs.colour_safe);
        saves.save_config();
        show_palette();
    });
    // Replays the first-run guide: at once in a run, else at the start of the next.
    auto* guide = menu_button("📘 新手引导", "guideReplayButton", panel_);
    lay->addWidget(guide);
    connect(guide, &QPushButton::pressed, this, [this] {
        guide_host(app_).replay();
        // The layer vanishes at once, but deletion waits for the event loop: deleting it here
        // would destroy the button whose signal is still being handled.
        hide();
        deleteLater();
    });
    home_ = menu_button("返回主页", "homeButton", panel_);
    lay->addWidget(home_);
    // Leaving a run is for a run: opened from the home screen there is nothing to leave.
    home_->setVisible(app_.services().game.scene_as<MainController>() != nullptr);
    outer->addStretch(1);
    outer->addWidget(panel_, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    connect(home_, &QPushButton::pressed, this, [this] {
        // Deletion is deferred, so the page and app_ are still valid for the two calls below. The
        // save has to come before Leave, while the run is still the current one.
        hide();
        deleteLater();
        // The run is kept for later: as it stands now, not as the last bout left it.
        app_.save_now();
        app_.session().apply(cmd::Leave{true});
    });
}

void SettingPage::mousePressEvent(QMouseEvent* e) {
    // Only a press outside the panel closes the layer. Presses that the panel's labels ignore also
    // arrive here, with the position already in the layer's coordinates, the same ones geometry()
    // uses.
    if (!panel_->geometry().contains(e->position().toPoint())) {
        hide();
        deleteLater();
    }
}

// ---- achievements ----

namespace {
std::string level_name(std::int64_t level, const DifficultyLevels& levels) {
    // A level that is missing from the table, or has a null entry, is shown as its number.
    auto it = levels.find(level);
    return it != levels.end() && it->second ? it->second->name : std::to_string(level);
}
}  // namespace

std::string achievement_title(const std::string& id, const DifficultyLevels& levels) {
    // Ties the achievement ids to difficulty levels. "achievement_nightmare" gives the name of
    // level 5, or the figure 5 if the table has no such level; an id not listed here is shown as
    // it is.
    static const std::pair<const char*, std::int64_t> known[] = {
        {"achievement_ordinary", 3}, {"achievement_difficulty", 4}, {"achievement_nightmare", 5}};
    for (const auto& [key, level] : known)
        if (id == key) return format("通关「%s」", level_name(level, levels));
    return id;
}

std::string leaderboard_title(const std::string& id, const DifficultyLevels& levels) {
    // The boards are build settings; the default ids end in the level they rank.
    static const std::string tail = "_level_";
    const auto at = id.rfind(tail);
    // The tail is 7 characters long. In "x_level_4" it is found at 1, and 1 + 7 = 8 is below the
    // length 9, so "4" is left to read. "x_level_" has nothing after it and is returned unchanged.
    if (at == std::string::npos || at + tail.size() >= id.size()) return id;
    const std::string digits = id.substr(at + tail.size());
    // At most two characters, all digits, get through, so stoll below can neither throw nor
    // overflow. "x_level_12" is read as level 12, while "x_level_123" comes back unchanged.
    if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) return id;
    return format("「%s」", level_name(std::stoll(digits), levels));
}

AchievementsPage::AchievementsPage(App& app, QWidget* parent) : DimLayer(parent) {
    setObjectName("achievementsPage");
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName("settingsPanel");
    panel->setAttribute(Qt::WA_StyledBackground);
    scaled_fixed_width(panel, 320);
    auto* lay = new QVBoxLayout(panel);
    auto* title = new QLabel("🏆 成就与纪录", panel);
    title->setObjectName("pageTitle");
    title->setAlignment(Qt::AlignCenter);
    lay->addWidget(title);
    // Wrapped before they join the layout, so the panel is tall enough for every line.
    auto add_line = [&](const QString& text) {
        auto* l = new QLabel(text, panel);
        l->setWordWrap(true);
        lay->addWidget(l);
    };
    // Read once while the page is built: an achievement or score gained later shows only when the
    // page is opened again.
    const auto& got = app.store().achievements();
    if (got.empty()) add_line("还没有获得成就。通关难度3、4、5可获得成就。");
    const auto& levels = app.services().item_manager.difficulty_dic;
    for (const auto& id : got) add_line(q("🏅 " + achievement_title(id, levels)));
    for (const auto& [board, best] : app.store().best_scores())
        add_line(q(format("⏱ %s：最快 %s 回合", leaderboard_title(board, levels), best)));
    auto* close = menu_button("关闭", "closeButton", panel);
    lay->addWidget(close);
    // Centred in a wider layer, the panel would be sized for the layer's width,
    // where the wrapped lines fit on fewer rows than they take at its own width.
    panel->ensurePolished();
    // Polishing applies the style sheet's fonts and padding. Before that, the labels would be
    // measured with other metrics and the height below could come out wrong.
    for (auto* c : panel->findChildren<QWidget*>()) c->ensurePolished();
    // The panel's width is fixed, so maximumWidth() is its real width. This has to stay after the
    // last addWidget, or the later rows would be missing from the height.
    panel->setMinimumHeight(lay->totalHeightForWidth(panel->maximumWidth()));
    outer->addStretch(1);
    outer->addWidget(panel, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    connect(close, &QPushButton::clicked, this, [this] {
        hide();
        deleteLater();
    });
}

// Unlike the settings page, there is no test of the position: a press on the panel's text closes
// the layer too, since plain labels pass it on.
void AchievementsPage::mousePressEvent(QMouseEvent*) {
    hide();
    deleteLater();
}

}  // namespace fief::app
