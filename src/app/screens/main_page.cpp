/*
 * Builds the main game screen and keeps it in step with the current run. Presses become session
 * commands or open other pages, while events and signals from the game bring changes back to the
 * labels, marks and board. bind_run attaches the page to a run and rebuild_board makes one view
 * per cell; both run at construction and again whenever a save is read. Cell views are children of
 * the page, placed by hand over the empty board area. The selected cell drives the description
 * panel, and losing life starts a short flash over the page.
 */
#include "app/screens/main_page.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/app_window.h"
#include "app/frame_driver.h"
#include "app/scale/ui_scale.h"
#include "app/screens/guide/guide_banner.h"
#include "app/widgets/cell_view.h"
#include "app/widgets/game_top.h"
#include "app/widgets/module_art.h"
#include "core/turn/main_controller.h"
#include "core/modules/module.h"
#include "core/progression/screen_queries.h"
#include "core/turn/main_controller.h"
#include "core/util/format.h"
#include "core/context/scenes.h"

namespace fief::app {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Newlines are dropped, not replaced by a space. The string is taken by value, so the module's own
// name stays as it was.
std::string one_line(std::string s) {
    std::erase(s, '\n');
    return s;
}

// A panel that acts like a button: the whole area takes the press.
class PressPanel : public QWidget {
  public:
    PressPanel(QWidget* parent, std::function<void()> on_press)
        : QWidget(parent), on_press_(std::move(on_press)) {
        // A plain widget subclass paints a style sheet background only with this attribute.
        setAttribute(Qt::WA_StyledBackground);
        setCursor(Qt::PointingHandCursor);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Acts on the press, not on the release. The labels inside do not handle presses, so those
        // reach the panel too.
        if (e->button() == Qt::LeftButton && on_press_) on_press_();
    }

  private:
    std::function<void()> on_press_;
};

// The description panel keeps one height whatever it shows, so the board above
// never moves under the finger; a text too long for it is set in a smaller size.
class FitLabel : public QLabel {
  public:
    // Text that does not fit even at this size stays at it and may be cut off.
    static constexpr int kSmallestPx = 9;

    explicit FitLabel(QWidget* parent) : QLabel(parent) {}

    // Use this rather than setText alone, which would keep the font size fitted to the previous
    // text.
    void set_fitted(const QString& text) {
        setText(text);
        fit();
    }
    // The panel's height in lines of the style sheet's font.
    void set_lines(int lines) {
        // The base font is read only once, because after a fit font() may return the reduced one.
        // ensurePolished comes first so that the style sheet's font is already applied when it is
        // read.
        lines_ = lines;
        if (!settled_) {
            ensurePolished();
            base_ = font();
            settled_ = true;
        }
        const QMargins m = contentsMargins();
        // Measured with the base font, never the fitted one, so the height depends on the line
        // count and not on the text. With a line spacing of 20 and no margins, 3 lines give 64.
        setFixedHeight(QFontMetrics(base_).lineSpacing() * lines + m.top() + m.bottom() + 2 * margin() + 4);
        fit();
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        fit();
    }
    // A new UI scale brings a new application font or style sheet: the panel takes
    // its base size from them again (the fitted font set here would keep the old one).
    void changeEvent(QEvent* e) override {
        QLabel::changeEvent(e);
        const auto t = e->type();
        // setFont, called below and in fit, sends change events of its own; fitting_ stops those
        // from starting this again. Before the first set_lines there is nothing to renew.
        if (fitting_ || !settled_ || lines_ == 0) return;
        if (t != QEvent::ApplicationFontChange && t != QEvent::StyleChange) return;
        settled_ = false;
        fitting_ = true;
        // An empty font clears the fitted one, so set_lines can read the base size anew. settled_
        // must be false by then, or it would keep the old base.
        setFont(QFont());
        fitting_ = false;
        set_lines(lines_);
    }

  private:
    // Tries sizes from the base downwards, one pixel at a time, and keeps the first whose wrapped
    // text is no higher than the panel. Starting from the base on each call lets a short text grow
    // back after a long one.
    void fit() {
        if (!settled_) return;
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        // Before the label has a width there is nothing to wrap against; resizeEvent calls fit
        // again once it has one.
        if (area.width() <= 0) return;
        QFont f = base_;
        // A font set in points reports -1 as its pixel size, so the resolved size is asked for
        // instead.
        const int start = base_.pixelSize() > 0 ? base_.pixelSize() : QFontInfo(base_).pixelSize();
        for (int px = start; px >= kSmallestPx; --px) {
            f.setPixelSize(px);
            // The rectangle is as wide as the label and practically endless in height, so the
            // result is the full height that the wrapped text needs.
            const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, area.width(), 1 << 20),
                                                            Qt::TextWordWrap | alignment(), text());
            if (need.height() <= area.height()) break;
        }
        if (f != font()) {
            fitting_ = true;
            setFont(f);
            fitting_ = false;
        }
    }
    QFont base_;
    bool settled_ = false;
    bool fitting_ = false;
    int lines_ = 0;
};

QPushButton* bar_button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
}  // namespace

// Takes part in a drag through the event bus only: the start and end events switch its highlight,
// and the move event decides whether a module was dropped on it.
SellZone::SellZone(App& app, QWidget* parent) : QLabel("💰 出售\n拖到此处", parent) {
    setObjectName("sellZone");
    setAlignment(Qt::AlignCenter);
    auto& bus = app.services().event_manager;
    bus.enroll(EventId::MOVE_CELL, token_, [this, &app](const EventArgs& a) {
        const auto* drag = event_arg<CellDrag>(a, 0);
        // Ignores an event without a drag, a cell that holds no module, and any drop while the
        // zone is not visible.
        if (!drag || !drag->dragged || !drag->dragged->data || !isVisible()) return;
        // The drop position is compared in window coordinates, so the zone's own rectangle is
        // mapped to the window first.
        const QRect r(mapTo(window(), QPoint(0, 0)), size());
        if (r.contains(QPoint(static_cast<int>(drag->at.x), static_cast<int>(drag->at.y))))
            app.session().apply(cmd::Sell{drag->dragged->coordinate});
    });
    bus.enroll(EventId::MOVE_CELL_START, token_, [this](const EventArgs&) {
        // A style sheet rule that depends on a property is not evaluated again when the property
        // changes; unpolish and polish force that. The end event below needs the same steps.
        setProperty("active", true);
        style()->unpolish(this);
        style()->polish(this);
    });
    bus.enroll(EventId::MOVE_CELL_END, token_, [this](const EventArgs&) {
        setProperty("active", false);
        style()->unpolish(this);
        style()->polish(this);
    });
}

// Builds the widgets first, then subscribes to events, and only then binds the run and builds the
// board, since those last steps use the panels, marks and board made before.
MainPage::MainPage(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("mainPage");
    setAttribute(Qt::WA_StyledBackground);
    Services& s = app_.services();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    lay->setSpacing(6);

    top_ = new GameTop(app_, this);
    lay->addWidget(top_);

    // Side panels, help and the extension video.
    auto* side = new QHBoxLayout;
    side->setSpacing(6);
    threat_panel_ = new PressPanel(
        this, [this] { app_.services().game.open_page(screen::threat); });
    threat_panel_->setObjectName("sidePanel");
    auto* tl = new QVBoxLayout(threat_panel_);
    tl->setContentsMargins(6, 2, 6, 2);
    threat_text_ = new QLabel("⚠️ 威胁", threat_panel_);
    threat_text_->setObjectName("sideText");
    tl->addWidget(threat_text_);
    side->addWidget(threat_panel_);
    // The pages take down their marks as they open.
    order_panel_ = new PressPanel(this, [this] {
        // The page is opened before the marks are read again, so a mark taken down by the opening
        // disappears at once.
        app_.services().game.open_page(screen::orders);
        refresh_marks();
    });
    order_panel_->setObjectName("sidePanel");
    auto* ol = new QHBoxLayout(order_panel_);
    ol->setContentsMargins(6, 2, 6, 2);
    auto* order_text = new QLabel("📋 订单", order_panel_);
    order_text->setObjectName("sideText");
    ol->addWidget(order_text);
    order_mark_ = new QLabel("新", order_panel_);
    order_mark_->setObjectName("newMark");
    order_mark_->hide();
    ol->addWidget(order_mark_);
    side->addWidget(order_panel_);
    bounty_panel_ = new PressPanel(this, [this] {
        app_.services().game.open_page(screen::bounties);
        refresh_marks();
    });
    bounty_panel_->setObjectName("sidePanel");
    auto* bl = new QHBoxLayout(bounty_panel_);
    bl->setContentsMargins(6, 2, 6, 2);
    auto* bounty_text = new QLabel("🎯 悬赏", bounty_panel_);
    bounty_text->setObjectName("sideText");
    bl->addWidget(bounty_text);
    bounty_mark_ = new QLabel("新", bounty_panel_);
    bounty_mark_->setObjectName("newMark");
    bounty_mark_->hide();
    bl->addWidget(bounty_mark_);
    side->addWidget(bounty_panel_);
    side->addStretch(1);
    video_ = bar_button("📺 扩建", "videoButton", this);
    side->addWidget(video_);
    help_ = bar_button("❓", "helpButton", this);
    side->addWidget(help_);
    lay->addLayout(side);

    // This area only reserves space and reports its geometry. The cells lie above it as its
    // siblings, placed by layout_cells.
    board_ = new BoardArea(this);
    board_->setObjectName("boardArea");
    scaled_limit(board_, UiLimit::min_height, 200);
    board_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lay->addWidget(board_, 1);

    // Description panel with the delete button.
    auto* desc_row = new QHBoxLayout;
    auto* desc = new FitLabel(this);
    // desc_ must go on pointing to a FitLabel: several methods cast it back without a check.
    desc_ = desc;
    desc_->setObjectName("descPanel");
    desc_->setWordWrap(true);
    desc_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    desc->set_lines(3);
    desc_->hide();
    desc_row->addWidget(desc_, 1);
    codex_ = bar_button("📖", "codexButton", this);
    codex_->setToolTip("在图鉴中查看");
    codex_->hide();
    desc_row->addWidget(codex_);
    delete_ = bar_button("🗑 删除", "deleteButton", this);
    delete_->hide();
    desc_row->addWidget(delete_);
    lay->addLayout(desc_row);
    // The board must not jump when the panel comes and goes.
    for (QWidget* keep : {static_cast<QWidget*>(desc_), static_cast<QWidget*>(delete_), static_cast<QWidget*>(codex_)}) {
        QSizePolicy sp = keep->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        keep->setSizePolicy(sp);
    }

    auto* action_row = new QHBoxLayout;
    sell_ = new SellZone(app_, this);
    scaled_limit(sell_, UiLimit::min_height, 56);
    action_row->addWidget(sell_, 2);
    undo_ = bar_button("↶ 撤销", "undoButton", this);
    scaled_limit(undo_, UiLimit::min_height, 56);
    action_row->addWidget(undo_, 1);
    next_bout_ = bar_button("下一回合 ▶", "nextBoutButton", this);
    scaled_limit(next_bout_, UiLimit::min_height, 56);
    action_row->addWidget(next_bout_, 3);
    lay->addLayout(action_row);

    // Bottom bar.
    auto* bottom = new QWidget(this);
    bottom->setObjectName("bottomBar");
    bottom->setAttribute(Qt::WA_StyledBackground);
    auto* bottom_lay = new QHBoxLayout(bottom);
    bottom_lay->setContentsMargins(4, 4, 4, 4);
    bottom_lay->setSpacing(4);
    const std::pair<const char*, const char*> pages[] = {
        {"🏗️\n建造", screen::construction},
        {"📜\n知识", screen::knowledge},
        {"⚔️\n敌人", screen::battles},
        {"🗿\n奇观", screen::wonder},
        {"⚙️\n设置", screen::settings},
    };
    for (const auto& [text, page] : pages) {
        auto* b = bar_button(text, "bottomButton", bottom);
        std::string name = page;
        // Connected to pressed rather than clicked, so the page opens as soon as the button goes
        // down.
        connect(b, &QPushButton::pressed, this, [this, name] { app_.services().game.open_page(name); });
        bottom_lay->addWidget(b);
    }
    attributes_ = bar_button("📊\n属性", "bottomButton", bottom);
    bottom_lay->addWidget(attributes_);
    lay->addWidget(bottom);

    // The flash lies over the whole page outside the layout. It lets the mouse through, so the
    // game can be played while it fades.
    flash_ = new QWidget(this);
    flash_->setObjectName("damageFlash");
    flash_->setAttribute(Qt::WA_TransparentForMouseEvents);
    flash_->setAttribute(Qt::WA_StyledBackground);
    flash_effect_ = new QGraphicsOpacityEffect(flash_);
    flash_effect_->setOpacity(0);
    flash_->setGraphicsEffect(flash_effect_);
    flash_->hide();

    connect(board_, &BoardArea::geometry_changed, this, &MainPage::layout_cells);
    connect(next_bout_, &QPushButton::pressed, this, [this] {
        // The command may change both the marks and the selected module, so both are read again
        // after it.
        app_.session().apply(cmd::NextBout{});
        refresh_marks();
        refresh_desc();
    });
    connect(undo_, &QPushButton::pressed, this, [this] { undo(); });
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] { undo(); });
    connect(delete_, &QPushButton::pressed, this, [this] { app_.session().apply(cmd::Delete{}); });
    // The selected module's entry in the encyclopedia.
    connect(codex_, &QPushButton::pressed, this, [this] {
        const CommandResult r = app_.session().apply(cmd::Codex{});
        // The encyclopedia opens only if the command succeeded. An answer without a class opens it
        // with an empty argument.
        if (r.ok) app_.services().game.open_page(screen::encyclopedia, r.data.value("class", ""));
    });
    connect(help_, &QPushButton::pressed, this,
            [this] { app_.services().game.show_message_box(help_text().toStdString(), ""); });
    connect(attributes_, &QPushButton::pressed, this, [this] {
        if (auto* run = current_run()) app_.services().game.show_message_box(attributes_text(*run), "");
    });
    connect(video_, &QPushButton::pressed, this, [this] { ask_video(); });

    auto& bus = s.event_manager;
    bus.enroll(EventId::SELECT_CELL, token_, [this](const EventArgs& a) {
        const auto* c = event_arg<CellPtr>(a, 0);
        // An event without a cell counts as a deselection and hides the description.
        on_select(c ? *c : nullptr);
    });
    bus.enroll(EventId::READ_GAME_SAVE, token_, [this](const EventArgs&) { read_game_save(); });
    bus.enroll(EventId::NEXT_BOUT, token_, [this](const EventArgs&) { refresh_desc(); });
    bus.enroll(EventId::ADD_ENEMY_PROGRESS, token_, [this](const EventArgs& a) {
        const auto* type = event_arg<std::string>(a, 0);
        auto* run = current_run();
        // An event without a type, or one that arrives without a run, leaves the label as it is.
        if (!type || !run) return;
        if (auto text = threat_text(*run, *type)) threat_text_->setText(q(*text));
    });
    // The edict and research pages serve the building that was tapped: they get its place.
    bus.enroll(EventId::EDICT, token_, [this](const EventArgs& a) {
        const auto* m = event_arg<ModulePtr>(a, 0);
        // Without a module the page is opened with an empty place key.
        app_.services().game.open_page(screen::edict, m ? module_place_key(*m) : std::string{});
    });
    bus.enroll(EventId::CHICK_AANO6, token_, [this](const EventArgs& a) {
        const auto* m = event_arg<ModulePtr>(a, 0);
        app_.services().game.open_page(screen::research, m ? module_place_key(*m) : std::string{});
    });
    bus.enroll(EventId::GOLD_SHOP, token_,
               [this](const EventArgs&) { app_.services().game.open_page(screen::shop, "gold_shop"); });
    bus.enroll(EventId::MONEY_REWARD_SHOP, token_, [this](const EventArgs&) {
        app_.services().game.open_page(screen::shop, "money_reward_shop");
    });

    // With a main controller, its flags decide whether the order and bounty panels show; in any
    // other scene both stay hidden.
    if (auto* mc = s.game.scene_as<MainController>()) {
        mc->board_rebuilt.connect(token_, [this] { rebuild_board(); });
        order_panel_->setVisible(mc->order_panel_visible);
        bounty_panel_->setVisible(mc->money_reward_panel_visible);
    } else {
        order_panel_->hide();
        bounty_panel_->hide();
    }
    // The page may be created while a run already exists, so it does not wait for an event to fill
    // itself.
    bind_run();
    rebuild_board();
    guide_ = new GuideBanner(app_, this);
}

MainPage::~MainPage() = default;

QWidget* MainPage::board_widget() const {
    return board_;
}

void MainPage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // On a short window the board needs every pixel: the panel gives up a line.
    static_cast<FitLabel*>(desc_)->set_lines(height() < kTallPage ? 2 : 3);
}

// Attaches the handlers to the current run. The token is replaced first, so the connections below
// belong to this run alone. Without a run nothing is connected and run_ stays null.
void MainPage::bind_run() {
    run_token_.emplace();
    run_ = app_.services().game.game_main_data;
    if (!run_) return;
    run_->update_hp.connect(*run_token_, [this](std::int64_t c) { on_hp(c); });
    // The bout cycle refreshes orders and bounties just before it adds the bout's
    // gains to the stores, and every store write is announced: the marks follow then.
    run_->update_cereal.connect(*run_token_, [this](std::int64_t) { refresh_marks(); });
}

// Reads both marks from the controller each time, so it can be called after anything that might
// have changed them. Without a controller both are hidden.
void MainPage::refresh_marks() {
    auto* mc = app_.services().game.scene_as<MainController>();
    order_mark_->setVisible(mc && mc->order_new_mark);
    bounty_mark_->setVisible(mc && mc->money_reward_new_mark);
}

void MainPage::undo() {
    // A taken-back move reloads the run, and the page rebuilds its board on that event.
    const CommandResult r = app_.session().apply(cmd::Undo{});
    // Only a refusal needs handling here; it is reported with the reason the session gave.
    if (!r.ok) app_.services().game.show_message_box("无法撤销：" + r.error, "");
}

// Moves the page to the run just loaded. bind_run has to come first, because the level below is
// read through run_.
void MainPage::read_game_save() {
    bind_run();
    rebuild_board();
    video_->hide();
    const std::int64_t level = run_ ? run_->difficulty_level() : 0;
    // Orders show from level 2 and bounties from level 5, so at level 3 only orders are visible.
    // Without a run the level counts as 0 and both are hidden.
    order_panel_->setVisible(level >= 2);
    bounty_panel_->setVisible(level >= 5);
}

// Searches the views one by one and returns null if no cell has that place.
CellView* MainPage::cell_view(std::int64_t x, std::int64_t y) const {
    for (CellView* v : views_)
        if (v->cell()->coordinate == Coord{x, y}) return v;
    return nullptr;
}

void MainPage::rebuild_board() {
    for (CellView* v : views_) {
        // The old views live on until the event loop deletes them, so each is retired before it is
        // let go.
        v->retire();
        v->deleteLater();
    }
    // Cleared before the check for a run, so that without one no pointers to dying views remain.
    views_.clear();
    auto* run = current_run();
    if (!run) return;
    for (const CellPtr& c : run->cell_arr) {
        auto* v = new CellView(app_, c, this);
        // A child added to a page that is already visible stays hidden until it is shown
        // explicitly.
        v->show();
        views_.push_back(v);
    }
    layout_cells();
    // New children are stacked on top, so the flash has to be raised above the new cells.
    flash_->raise();
}

// Gives the cells one square size that fits both ways and centres the grid in the board area. The
// area's geometry and the cells share the page's coordinates, so no mapping is needed.
void MainPage::layout_cells() {
    auto* run = current_run();
    if (!run || views_.empty()) return;
    const QRect area = board_->geometry();
    // At least one column and one row, so the divisions below never divide by zero.
    const std::int64_t cols = std::max<std::int64_t>(1, run->long_());
    const std::int64_t rows = std::max<std::int64_t>(1, run->wide());
    const int gap = 4;
    // In an area of 400 by 300 with 5 columns and 3 rows, the width allows (400 - 16) / 5 = 76 and
    // the height (300 - 8) / 3 = 97, so cells are 76. The grid is then 396 by 236 and starts 2
    // right of and 32 below the area's corner.
    const int size = static_cast<int>(
        std::min((area.width() - gap * (cols - 1)) / cols, (area.height() - gap * (rows - 1)) / rows));
    const int w = static_cast<int>(size * cols + gap * (cols - 1));
    const int h = static_cast<int>(size * rows + gap * (rows - 1));
    const QPoint origin(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2);
    for (CellView* v : views_) {
        const Coord c = v->cell()->coordinate;
        // A coordinate's x is the row and its y the column, so they swap here: with cells of 76, x
        // = 1 and y = 2 lies 160 to the right and 80 down.
        v->set_home(
            origin + QPoint(static_cast<int>(c.y) * (size + gap), static_cast<int>(c.x) * (size + gap)),
            size);
    }
}

void MainPage::refresh_desc() {
    const CellPtr& now = app_.services().game.now_select_cell;
    // Also runs when the selection has gone but a cell is still described, so that the panel gets
    // hidden.
    if (desc_cell_ || now) on_select(now);
}

void MainPage::on_select(const CellPtr& cell) {
    // The subscription changes only with the cell. When update_data leads back here with the same
    // cell, the connection that is just being served stays untouched.
    if (cell != desc_cell_) {
        desc_cell_ = cell;
        desc_token_.emplace();
        if (cell) cell->update_data.connect(*desc_token_, [this] { refresh_desc(); });
    }
    // An empty cell is handled like no cell. It stays subscribed, though, so the panel can appear
    // when its data changes.
    if (!cell || !cell->data) {
        desc_->hide();
        delete_->hide();
        codex_->hide();
        return;
    }
    const ModulePtr& m = cell->data;
    codex_->show();
    if (m->is_enemy()) {
        const double* hp = m->life();
        static_cast<FitLabel*>(desc_)->set_fitted(
            q(format("%s LV%s hp：%s \n %s", one_line(m->name), m->level,
                     hp ? static_cast<std::int64_t>(*hp) : 0, m->get_desc())));
        delete_->hide();
    } else {
        static_cast<FitLabel*>(desc_)->set_fitted(
            q(format("%s LV%s/%s \n %s", one_line(m->name), m->level, m->max_level, m->get_desc())));
        // A module marked only_one gets no delete button; enemies never get one.
        delete_->setVisible(!m->only_one);
    }
    desc_->show();
}

// Starts the flash when life is lost; gains and zero changes do nothing. A hit during a running
// flash only sets its start time anew, so the fade begins again without a second frame callback.
void MainPage::on_hp(std::int64_t change) {
    if (change >= 0) return;
    app_.music().play_sfx("hurt");
    flash_start_ = app_.frames().now_ms();
    flash_->setGeometry(rect());
    flash_->show();
    flash_->raise();
    if (flashing_) return;
    flashing_ = true;
    // Starts fully transparent, so the first frame does not show the last opacity of an earlier
    // flash.
    flash_effect_->setOpacity(0);
    app_.frames().add(this, [this](std::int64_t now) { return flash_step(now); });
}

bool MainPage::flash_step(std::int64_t now) {
    const std::int64_t t = now - flash_start_;
    // The fade lasts two spans of kFlashMs and is scaled by 0.55, so the board stays visible
    // through it.
    flash_effect_->setOpacity(0.55 * fade_in_out(t, kFlashMs, kFlashMs));
    if (t < 2 * kFlashMs) return true;
    // Cleared as the callback ends, so that the next loss of life registers a new one.
    flashing_ = false;
    flash_->hide();
    return false;
}

// Divides out the 0.55 again, giving the strength of the fade itself; 0 while the flash is hidden.
double MainPage::flash_opacity() const {
    return flash_->isVisible() ? flash_effect_->opacity() / 0.55 : 0;
}

// Both answers come through callbacks that may run after the page is gone, so they hold a QPointer
// and check it. The button goes away with either answer, and on_video_result brings it back only
// if the video failed.
void MainPage::ask_video() {
    QPointer<MainPage> self(this);
    app_.services().game.ask("是否观看广告获取一次扩建", [self](bool yes) {
        if (!self) return;
        self->video_->hide();
        if (!yes) return;
        self->app_.services().ads.show_video(kRewardedVideoPlacement, 1, [self](const std::string& code) {
            if (self) self->on_video_result(code);
        });
    });
}

void MainPage::on_video_result(const std::string& code) {
    Services& s = app_.services();
    // The watch object turns each code into an outcome, given the time it arrived. Outcomes other
    // than failed and earned change nothing here.
    switch (watch_.on_result(code, s.clock.now_ms())) {
        case RewardedVideoWatch::Outcome::failed:
            s.game.show_message_box(format("加载广告失败%s", code), "");
            video_->show();
            break;
        case RewardedVideoWatch::Outcome::earned:
            // One extension per main screen, however often the service repeats its "202":
            // the session refuses the repeats.
            app_.session().apply(cmd::Extend{});
            break;
        default:
            break;
    }
}

// One table for both the side label and the threat page. The first text is the key of the progress
// counter as well as a label, and the member pointer names the field with that kind's threshold.
const std::vector<ThreatKind>& threat_kinds() {
    static const std::vector<ThreatKind> kinds{
        {"资源", "野兽", &GameMainData::beast_enemy},
        {"珍贵资源", "山贼", &GameMainData::bandit_enemy},
        {"部队", "王国军", &GameMainData::army_enemy},
        {"高级资源", "反抗军", &GameMainData::revolt_enemy},
    };
    return kinds;
}

// Returns nothing for a type outside the table, and the caller then keeps the old label.
std::optional<std::string> MainPage::threat_text(const GameMainData& run, const std::string& type) {
    for (const ThreatKind& k : threat_kinds()) {
        if (type != k.type) continue;
        const std::int64_t* counter = run.add_enemy_progress_dic.find(type);
        const std::int64_t threshold = run.*(k.threshold);
        // Multiplying before dividing keeps the integer result useful: 7 of 20 gives 700 / 20 =
        // 35, where 7 / 20 would be 0. A missing counter or a threshold of 0 gives 0.
        const std::int64_t percent = threshold > 0 && counter ? *counter * 100 / threshold : 0;
        return format("%s\n%s", k.enemy, format("%s%", percent));
    }
    return std::nullopt;
}

// Takes its numbers once, while it is built, and shows them as count and threshold rather than as
// a percentage. Without a run only the title appears.
ThreatPage::ThreatPage(App&, QWidget* parent) : DimLayer(parent) {
    setObjectName("threatPage");
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName("settingsPanel");
    panel->setAttribute(Qt::WA_StyledBackground);
    scaled_fixed_width(panel, 280);
    auto* lay = new QVBoxLayout(panel);
    auto* title = new QLabel("⚠️ 威胁", panel);
    title->setObjectName("pageTitle");
    title->setAlignment(Qt::AlignCenter);
    lines_ = new QLabel(panel);
    lines_->setObjectName("threatLines");
    std::string text;
    if (auto* run = current_run()) {
        for (const ThreatKind& k : threat_kinds()) {
            // A kind that has not been counted yet has no entry and shows as 0.
            const std::int64_t* counter = run->add_enemy_progress_dic.find(k.type);
            if (!text.empty()) text += "\n";
            text += format("%s  %s/%s", k.type, counter ? *counter : 0, run->*(k.threshold));
        }
    }
    lines_->setText(q(text));
    lay->addWidget(title);
    lay->addWidget(lines_);
    outer->addStretch(1);
    outer->addWidget(panel, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

// A press with any button closes the page, also one on the panel, whose widgets do not handle
// presses themselves.
void ThreatPage::mousePressEvent(QMouseEvent*) {
    hide();
    deleteLater();
}

// Two of the values are stored with 100 as their neutral point: a cp_buff of 120 shows as +20%.
// The percent sign is passed as an argument, so the arguments must stay in step with the
// placeholders, one more than there are lines.
std::string MainPage::attributes_text(const GameMainData& r) {
    return format(
        "当前战力成长+%s\n当前战力恢复+%s\n当前战力加成+%s%s\n当前生命回复+%s\n农田资源+%s\n伐木场资源+%"
        "s\n采石场资源+%s\n订单经验加成+%s\n经验加成+%s\n器械伤害加成+%s",
        r.max_cp_add, r.cp_add, r.cp_buff - 100, "%", r.hp_add, r.pNo1_free_count, r.pNo5_free_count,
        r.pNo6_free_count, r.order_exp_buff, r.exp_buff, r.equipment_buff - 100);
}

QString MainPage::help_text() {
    QString text = QString::fromUtf8(
        "<b>游戏规则</b><br>"
        "1. 你是一片小小领地的领主：建造建筑、招募部队，抵御一波又一波的入侵。<br>"
        "2. 把一个模块拖到同名同级的模块上，两者合成为高一级的模块；拖到其他模块上则交换位置。<br>"
        "3. 领地很小：在建造页的“其他”中可以扩建，领地每升5级也会扩大一次。<br>"
        "4. 从第10回合起，每5回合来一波敌人；领地生命降到0时游戏结束。<br>"
        "5. 把部队拖到敌人身上即可战斗，部队以战力换取敌人的生命。<br>"
        "6. 关卡战斗奖励丰厚，击败全部关卡即赢得游戏。<br><br>"
        "<b>功能在哪里</b><br>"
        "底部栏：建造、知识（花知识抽取加成）、敌人（关卡战斗，派部队出战）、奇观、设置、属性。<br>"
        "点击领主府：政令（需强化解锁）；点击研究院：研究院面板；长按商会：金币商店；长按冒险工会：悬赏商店。"
        "<br>"
        "上方面板：威胁、订单（交付成箱商品）、悬赏（接受后召唤悬赏敌人）。<br><br>"
        "<b>资源</b><br>"
        "粮食来自农田，木头来自伐木场，石头来自采石场，知识来自学堂与学院；木料、石料由加工厂把木头、石头加工"
        "而来；"
        "金币来自订单、钱袋与商店；宝石在领地升级与通关时获得，结束时转入永久宝石，用于强化。<br>"
        "金属：每次采石场产出石头时，按金属概率额外产出金属（勘探协会与强化可提高金属概率）。<br><br>"
        "<b>敌人词条</b><br>"
        "全体：效果作用于场上全部部队。<br>"
        "防御：高于防御值的攻击被削减该值，反击伤害增加该值。<br>"
        "刺杀：登场或回合结束时直接消灭部队。<br>"
        "隐形：只有带“锁定”的部队能攻击它，器械无法对它使用；每回合减1。<br>"
        "闪烁：每次战斗消耗一层。<br>"
        "圣盾：抵挡一次会造成伤害的攻击，消耗一层。<br>"
        "飞行：受到的伤害减半，攻击者承受双倍反击；每回合减1。<br>"
        "重生：死亡时消耗一层并恢复生命。<br><br>"
        "<b>部队词条</b><br>"
        "飓风：攻击前降低敌人的飞行层数。<br>"
        "毒素：攻击前给敌人施加毒素，每层使伤害提高10%并削弱反击。<br>"
        "吸血：击杀敌人后回复造成伤害一半的战力。<br>"
        "封印：攻击前清除敌人的全部词条。<br>"
        "锁定：可以攻击隐形的敌人。");
    // Each status of the glossary with the icon its cells show.
    const int px = QFontMetrics(QApplication::font()).height();
    for (const char* name :
         {"防御", "隐形", "闪烁", "圣盾", "飞行", "重生", "飓风", "毒素", "吸血", "封印", "锁定"}) {
        // Matches a name only at the start of a line and followed by the full-width colon, so the
        // same word inside a sentence gets no icon. An entry reworded above must keep that form,
        // or its icon silently disappears.
        const QString line = QString("<br>%1：").arg(QString::fromUtf8(name));
        // mid(4) drops the four characters of the line break tag, which is put back in front of
        // the icon.
        text.replace(line, "<br>" + status_icon_html(ToolManager::get_icon(name), px) + " " + line.mid(4));
    }
    return text;
}

}  // namespace fief::app
