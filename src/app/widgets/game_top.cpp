/*
 * Builds the run's top bar and keeps its labels in step with the run record. The constructor lays
 * the labels out once and files them by key; load_data() then binds those keys to the record's
 * getters and signals, and does so again on READ_GAME_SAVE. A store's change signal fills the
 * change label at once, while the value label keeps the old amount until the fade run by the frame
 * driver ends. Renewing bind_token_ cuts the ties to the former record before new ones are made.
 */
#include "app/widgets/game_top.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

#include "app/app.h"
#include "app/frame_driver.h"
#include "app/scale/ui_scale.h"
#include "core/util/format.h"

namespace fief::app {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

GameTop::GameTop(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("gameTop");
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(2);

    auto* head = new QWidget(this);
    auto* head_lay = new QHBoxLayout(head);
    head_lay->setContentsMargins(0, 0, 0, 0);
    difficulty_ = new QLabel(head);
    difficulty_->setObjectName("difficultyName");
    head_lay->addWidget(difficulty_);
    auto* bout_box = new QWidget(head);
    auto* bout_lay = new QHBoxLayout(bout_box);
    bout_lay->setContentsMargins(0, 0, 0, 0);
    bout_lay->setSpacing(2);
    head_lay->addWidget(bout_box);
    add_entry("bout", "⏳回合", bout_box);
    head_lay->addStretch(1);
    auto* lv_icon = new QLabel("⭐", head);
    head_lay->addWidget(lv_icon);
    level_ = new QLabel(head);
    level_->setObjectName("levelValue");
    head_lay->addWidget(level_);
    exp_ = new QLabel(head);
    exp_->setObjectName("expValue");
    head_lay->addWidget(exp_);
    outer->addWidget(head);

    auto* life = new QWidget(this);
    auto* life_lay = new QHBoxLayout(life);
    life_lay->setContentsMargins(0, 0, 0, 0);
    life_lay->setSpacing(2);
    add_entry("hp", "❤️", life);
    life_lay->addStretch(1);
    auto* cap_icon = new QLabel("📦上限", life);
    life_lay->addWidget(cap_icon);
    cap_ = new QLabel(life);
    cap_->setObjectName("capValue");
    life_lay->addWidget(cap_);
    auto* gem = new QWidget(life);
    auto* gem_lay = new QHBoxLayout(gem);
    gem_lay->setContentsMargins(8, 0, 0, 0);
    gem_lay->setSpacing(2);
    life_lay->addWidget(gem);
    add_entry("gemstone", "💎", gem);
    gem->setToolTip("宝石");
    // The gemstone sits outside the grid, so it is registered by hand, as the loop below does for
    // the others, to give a press on it the same caption.
    store_cells_["gemstone"] = {gem, "宝石"};
    gem->installEventFilter(this);
    outer->addWidget(life);

    auto* grid_box = new QWidget(this);
    auto* grid = new QGridLayout(grid_box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    // The icons alone do not say which store is which: the names come up on hover, and
    // on a press (phones have no hover).
    const std::tuple<const char*, const char*, const char*> stores[] = {
        {"cereal", "🌾", "粮食"},    {"meat", "🍖", "高级物资"},
        {"wood", "🪵", "木头"},   {"advanced_wood", "🪚", "高级木材"},
        {"stone", "🪨", "石头"},  {"advanced_stone", "🧱", "高级石料"},
        {"knowledge", "📜", "知识"}, {"gold", "🪙", "金币"},
        {"metal", "🔩", "金属"},
    };
    int i = 0;
    for (const auto& [key, icon, name] : stores) {
        auto* cell = new QWidget(grid_box);
        cell->setToolTip(QString::fromUtf8(name));
        auto* lay = new QHBoxLayout(cell);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(1);
        add_entry(key, icon, cell);
        lay->addStretch(1);
        store_cells_[key] = {cell, QString::fromUtf8(name)};
        cell->installEventFilter(this);
        // Five stores to a row: the sixth, with i = 5, starts row 1 at column 0.
        grid->addWidget(cell, i / 5, i % 5);
        ++i;
    }
    outer->addWidget(grid_box);

    // Tied to token_, which lasts as long as the bar. load_data() renews bind_token_, so with that
    // one the handler would cut itself off the first time it ran.
    app_.services().event_manager.enroll(EventId::READ_GAME_SAVE, token_,
                                         [this](const EventArgs&) { load_data(); });
    load_data();
}

// Appends to the row's existing layout, so the row must have one before the call, and the order of
// calls is the order on screen.
GameTop::Entry& GameTop::add_entry(const std::string& key, const QString& icon, QWidget* row) {
    auto* lay = row->layout();
    auto* ic = new QLabel(icon, row);
    ic->setObjectName("storeIcon");
    lay->addWidget(ic);
    Entry& e = entries_[key];
    e.value = new QLabel(row);
    e.value->setObjectName("storeValue");
    lay->addWidget(e.value);
    e.change = new QLabel(row);
    e.change->setObjectName("changeLabel");
    e.effect = new QGraphicsOpacityEffect(e.change);
    // Hidden by opacity rather than by hide(), so the label keeps its place and the row does not
    // jump when a change appears. The minimum width below holds room for a short figure.
    e.effect->setOpacity(0);
    e.change->setGraphicsEffect(e.effect);
    scaled_limit(e.change, UiLimit::min_width, 24);
    lay->addWidget(e.change);
    return e;
}

QWidget* GameTop::store_cell(const std::string& key) const {
    auto it = store_cells_.find(key);
    return it == store_cells_.end() ? nullptr : it->second.cell;
}

// Empty for a key without a store cell, such as hp or bout, and as long as no run is bound. The
// amount is read from the record, so during a fade the caption can be ahead of the value label.
QString GameTop::store_caption(const std::string& key) const {
    auto it = store_cells_.find(key);
    const Entry* e = entry(key);
    if (it == store_cells_.end() || !e || !e->text || !run_) return {};
    return it->second.name + "：" + e->text();
}

bool GameTop::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        for (const auto& [key, c] : store_cells_)
            if (c.cell == watched) {
                const QString caption = store_caption(key);
                if (!caption.isEmpty()) app_.services().game.show_error_message(caption.toStdString());
                // The press is used up here even when there is no caption. Other events go on as
                // usual, so tool tips still work on hover.
                return true;
            }
    }
    return QWidget::eventFilter(watched, e);
}

const GameTop::Entry* GameTop::entry(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void GameTop::load_data() {
    // Done before the null check, so a bar left without a run also stops listening to the last
    // one.
    bind_token_.emplace();
    run_ = app_.services().game.game_main_data;
    // The getters of an earlier run stay in entries_ and refer to a record that may be gone. That
    // is why the other methods test run_ before they call text().
    if (!run_) return;
    // The getters below capture this reference. It stays valid while run_ shares ownership of the
    // record.
    GameMainData& r = *run_;
    const LifeToken& t = *bind_token_;
    auto store = [&](const std::string& key, Signal<std::int64_t>& sig, std::function<std::int64_t()> value) {
        Entry& e = entries_[key];
        // The getter is copied into the closure, because the closure outlives this call.
        e.text = [value] { return QString::number(value()); };
        e.value->setText(e.text());
        sig.connect(t, [this, key](std::int64_t change) { on_change(key, change); });
    };
    store("cereal", r.update_cereal, [&r] { return r.cereal(); });
    store("meat", r.update_meat, [&r] { return r.meat(); });
    store("wood", r.update_wood, [&r] { return r.wood(); });
    store("advanced_wood", r.update_advanced_wood, [&r] { return r.advanced_wood(); });
    store("stone", r.update_stone, [&r] { return r.stone(); });
    store("advanced_stone", r.update_advanced_stone, [&r] { return r.advanced_stone(); });
    store("knowledge", r.update_knowledge, [&r] { return r.knowledge(); });
    store("gold", r.update_gold, [&r] { return r.gold(); });
    store("metal", r.update_metal, [&r] { return r.metal(); });
    store("gemstone", r.update_gemstone, [&r] { return r.gemstone(); });
    store("bout", r.update_bout, [&r] { return r.bout(); });

    Entry& hp = entries_["hp"];
    // The maximum is cut to a whole number: 30 of 45.5 reads 30/45. The text holds both figures,
    // so changes of either go through the same handler.
    hp.text = [&r] { return q(format("%s/%s", r.hp(), static_cast<std::int64_t>(r.max_hp()))); };
    hp.value->setText(hp.text());
    r.update_hp.connect(t, [this](std::int64_t c) { on_life_change(c); });
    r.update_max_hp.connect(t, [this](std::int64_t c) { on_life_change(c); });

    level_->setText(QString::number(r.level()));
    r.update_level.connect(t, [this](std::int64_t) {
        if (run_) level_->setText(QString::number(run_->level()));
    });
    update_exp(false);
    r.update_exp.connect(t, [this](std::int64_t) { update_exp(true); });
    r.update_max_exp.connect(t, [this](std::int64_t) { update_exp(true); });
    cap_->setText(QString::number(r.max_source()));
    r.update_max_source.connect(t, [this](std::int64_t) {
        if (run_) cap_->setText(QString::number(run_->max_source()));
    });
    // The name is filled in only when there is a buff; without one the label is hidden and its
    // text does not matter.
    difficulty_->setVisible(static_cast<bool>(r.difficultyBuff));
    if (r.difficultyBuff) difficulty_->setText(q(r.difficultyBuff->name));
}

// Binding writes plain brackets, as in (3/10); later changes write the full-width ones.
void GameTop::update_exp(bool full_width) {
    if (!run_) return;
    exp_->setText(q(format(full_width ? "（%s/%s）" : "(%s/%s)", run_->now_exp(), run_->max_exp())));
}

// Leaves the value label alone: the change is shown first, and fade_step() writes the new amount
// at the end. Even a change of 0 starts the fade, and so gets the value rewritten.
void GameTop::on_change(const std::string& key, std::int64_t change) {
    if (!run_) return;
    Entry& e = entries_[key];
    if (change > 0)
        e.change->setText(q(format("+%s", change)));
    else if (change < 0)
        e.change->setText(q(format("%s", change)));
    e.change->setProperty("loss", change < 0);
    e.change->setStyleSheet(change < 0 ? "color:#ff6b6b;" : "color:#8dff8d;");
    fade(e);
}

// A gain writes the new value at once and starts no fade. A loss waits like a store: 30/40 losing
// 5 still reads 30/40 while -5 is shown, and turns to 25/40 when the fade ends after 800 ms.
void GameTop::on_life_change(std::int64_t change) {
    if (!run_) return;
    Entry& e = entries_["hp"];
    if (change > 0) {
        e.change->setText(q(format("+%s", change)));
        e.change->setStyleSheet("color:#8dff8d;");
        e.value->setText(e.text());
        return;
    }
    e.change->setText(q(format("%s", change)));
    e.change->setStyleSheet("color:#ff6b6b;");
    fade(e);
}

// A change during a running fade restarts its clock instead of adding a second callback. If it
// comes after 600 ms, elapsed falls back to 0 and the full 800 ms run again.
void GameTop::fade(Entry& e) {
    e.fade_start = app_.frames().now_ms();
    if (e.fading) return;
    e.fading = true;
    e.effect->setOpacity(0);
    // The pointer may be kept across frames: entries are not erased, and a std::map does not move
    // its elements when others are added.
    Entry* p = &e;
    app_.frames().add(this, [this, p](std::int64_t now) { return fade_step(*p, now); });
}

bool GameTop::fade_step(Entry& e, std::int64_t now) {
    const std::int64_t elapsed = now - e.fade_start;
    e.effect->setOpacity(fade_in_out(elapsed, kFadeInMs, kFadeOutMs));
    // True asks for another frame. Once the time is up, fading is cleared so that the next change
    // can register a new callback.
    if (elapsed < kFadeInMs + kFadeOutMs) return true;
    e.fading = false;
    e.effect->setOpacity(0);
    if (run_ && e.text) e.value->setText(e.text());
    return false;
}

}  // namespace fief::app
