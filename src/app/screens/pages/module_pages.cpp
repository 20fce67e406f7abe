// The edict screen of a lord's mansion and the wonder screen.
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/scale/ui_scale.h"
#include "app/screens/pages/pages.h"
#include "app/widgets/ui_text.h"
#include "core/game/services.h"
#include "core/progression/edict.h"
#include "core/util/format.h"

namespace fief::app::pages {

namespace {

// Shared by both pages in this file. The text wraps, so a long hint does not force the panel
// wider.
QLabel* hint_label(const QString& text, QWidget* parent) {
    auto* hint = new QLabel(text, parent);
    hint->setObjectName("pageHint");
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    return hint;
}
}  // namespace

// ---- edicts ----

EdictPage::EdictPage(App& app, QWidget* parent, ModulePtr mansion)
    : PageFrame(app, parent, "edictPage"), mansion_(std::move(mansion)) {
    // Read once, so the cost line and the row texts keep the level the mansion had when the page
    // opened. Without a mansion, level 1 is used and the texts can still be shown.
    const std::int64_t level = mansion_ ? mansion_->level : 1;
    // Created empty, because refresh() writes the header from the run's edict state.
    header_ = add_title({});
    cost_ = new QLabel(q(edict_cost_line(level)), panel_);
    cost_->setAlignment(Qt::AlignCenter);
    body_->addWidget(cost_);
    const char* icons[] = {"💪", "⚔️", "🌾", "🛡️"};
    // Each row carries both a button and a state label; refresh() shows one of them at a time.
    // Edicts are numbered 1 to 4, hence the k - 1 for the icon.
    for (int k = 1; k <= 4; ++k) {
        auto* row = new QWidget(panel_);
        row->setObjectName("pageCard");
        row->setAttribute(Qt::WA_StyledBackground);
        scaled_limit(row, UiLimit::min_height, 56);
        auto* rl = new QHBoxLayout(row);
        auto* desc = new QLabel(q(std::string(icons[k - 1]) + " " + edict_row_desc(k, level)), row);
        desc->setObjectName("cardName");
        rl->addWidget(desc, 1);
        auto* button = page_button("颁布", "edictButton", row);
        scaled_limit(button, UiLimit::min_width, 90);
        rl->addWidget(button);
        auto* state = new QLabel(row);
        state->setObjectName("stateLabel");
        scaled_limit(state, UiLimit::min_width, 90);
        state->setAlignment(Qt::AlignCenter);
        rl->addWidget(state);
        // The command names the mansion by the coordinate of its cell, looked up at the click. If
        // no cell is found, no command is sent and the page is only refreshed.
        connect(button, &QPushButton::clicked, this, [this, k] {
            if (const CellPtr cell = app_.services().tool_manager.select_cell(mansion_))
                app_.session().apply(cmd::Edict{cell->coordinate, k});
            refresh();
        });
        body_->addWidget(row);
        // The three lists grow together, so edict k is at index k - 1 in each of them.
        descs_.push_back(desc);
        buttons_.push_back(button);
        states_.push_back(state);
    }
    body_->addWidget(
        hint_label("领主府等级越高，政令效果越强、消耗越多 · 每回合获得政令值 · 点击空白处关闭", panel_));
    // Needs all four rows in place, since it goes through each of them.
    refresh();
}

// Chooses button or state label for each edict from the run. Without a run or edict state the
// header is empty and each row shows its button.
void EdictPage::refresh() {
    const GameMainData* run = current_run();
    // A borrowed pointer, used only within this call; the run keeps ownership.
    const Edict* e = run && run->editc ? run->editc.get() : nullptr;
    header_->setText(e ? q(edict_header(*e)) : QString());
    for (int k = 1; k <= 4; ++k) {
        // An edict counts as running while its remaining time is above zero. At 0 the button
        // returns and the state text is cleared.
        const bool running = e && e->time_of(k) > 0;
        row_button(k)->setVisible(!running);
        // Without a mansion there is no cell to address, so the buttons are shown but disabled.
        row_button(k)->setEnabled(mansion_ != nullptr);
        row_state(k)->setVisible(running);
        row_state(k)->setText(running ? q(edict_row_state(*e, k)) : QString());
    }
}

// ---- wonders ----

SpectaclePage::SpectaclePage(App& app, QWidget* parent) : PageFrame(app, parent, "spectaclePage") {
    // The card shows one wonder at a time, and browser_ remembers which. The widgets are created
    // without wonder data; refresh() fills them at the end and after each click.
    auto* head = new QHBoxLayout;
    auto* title = new QLabel("🗿 奇观", panel_);
    title->setObjectName("pageTitle");
    head->addWidget(title, 1);
    help_ = page_button("❓", "helpButton", panel_);
    head->addWidget(help_);
    body_->addLayout(head);
    connect(help_, &QPushButton::clicked, this,
            [this] { app_.services().game.show_message_box(spectacle_help_text, ""); });

    auto* card = new QWidget(panel_);
    card->setObjectName("pageCard");
    card->setAttribute(Qt::WA_StyledBackground);
    auto* cl = new QVBoxLayout(card);
    auto* nav = new QHBoxLayout;
    left_ = page_button("◀", "arrowButton", card);
    right_ = page_button("▶", "arrowButton", card);
    name_ = new QLabel(card);
    name_->setObjectName("bigValue");
    name_->setAlignment(Qt::AlignCenter);
    name_->setWordWrap(true);
    nav->addWidget(left_);
    nav->addWidget(name_, 1);
    nav->addWidget(right_);
    cl->addLayout(nav);
    auto* marks = new QHBoxLayout;
    locked_ = new QLabel("🔒 未解锁", card);
    locked_->setObjectName("lockedMark");
    chosen_ = new QLabel("✔ 当前奇观", card);
    chosen_->setObjectName("chosenMark");
    marks->addStretch(1);
    marks->addWidget(locked_);
    marks->addWidget(chosen_);
    marks->addStretch(1);
    cl->addLayout(marks);
    desc_ = new QLabel(card);
    desc_->setWordWrap(true);
    scaled_limit(desc_, UiLimit::min_height, 80);
    desc_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cl->addWidget(desc_);
    bar_ = new QProgressBar(card);
    // The bar may be drawn in scaled units, so its own text is off and the label below gives the
    // figures.
    bar_->setTextVisible(false);
    cl->addWidget(bar_);
    progress_text_ = new QLabel(card);
    progress_text_->setAlignment(Qt::AlignCenter);
    cl->addWidget(progress_text_);
    body_->addWidget(card);

    select_ = page_button("选择此奇观", "selectButton", panel_);
    scaled_limit(select_, UiLimit::min_height, 44);
    body_->addWidget(select_);
    body_->addWidget(hint_label("奇观由强化解锁 · 第50回合起每5回合可投入全部资源 · 点击空白处关闭", panel_));

    // The arrows only move the browser; the run's wonder changes through the select button alone.
    connect(left_, &QPushButton::clicked, this, [this] {
        browser_.previous();
        refresh();
    });
    connect(right_, &QPushButton::clicked, this, [this] {
        browser_.next();
        refresh();
    });
    connect(select_, &QPushButton::clicked, this, [this] {
        // The refresh follows whether or not the command succeeds, so the mark for the current
        // wonder reflects what the run really holds.
        if (const SpectaclePtr w = browser_.shown()) app_.session().apply(cmd::Wonder{w->id});
        refresh();
    });
    refresh();
}

// Shows the browser's current wonder, or an empty card with the arrows and the select button
// disabled when there is none.
void SpectaclePage::refresh() {
    const SpectaclePtr w = browser_.shown();
    for (QWidget* c :
         {static_cast<QWidget*>(left_), static_cast<QWidget*>(right_), static_cast<QWidget*>(select_)})
        c->setEnabled(w != nullptr);
    if (!w) {
        name_->setText("没有奇观");
        desc_->clear();
        locked_->hide();
        chosen_->hide();
        progress_text_->clear();
        // A range of 0 to 0 would turn a QProgressBar into a busy indicator, so an empty bar uses
        // 0 to 1 with the value 0.
        bar_->setRange(0, 1);
        bar_->setValue(0);
        return;
    }
    name_->setText(q(w->spectacle_name));
    desc_->setText(q(w->spectacle_desc));
    locked_->setVisible(!w->unlock);
    const GameMainData* run = current_run();
    // Wonders are matched by id. The mark stays hidden when there is no run or the run has no
    // wonder yet.
    chosen_->setVisible(run && run->now_spectacle && run->now_spectacle->id == w->id);
    // The bar works in int; progress beyond that range is shown full.
    const std::int64_t need = std::max<std::int64_t>(1, w->needed_source_num);
    // The goal is at least 1, which keeps the bounds in the order std::clamp requires and the
    // bar's range from being empty. With a goal of 100, progress of 130 counts as 100.
    const std::int64_t now = std::clamp<std::int64_t>(w->now_source_num, 0, need);
    // Goals above a million are scaled down to a range of a million. A goal of 4,000,000 gives a
    // scale of 4, so progress of 1,000,000 becomes 250,000 of 1,000,000, still a quarter. A goal
    // of 500 is used as it is.
    const double scale = need > 1'000'000 ? static_cast<double>(need) / 1'000'000 : 1.0;
    bar_->setRange(0, static_cast<int>(static_cast<double>(need) / scale));
    bar_->setValue(static_cast<int>(static_cast<double>(now) / scale));
    // The text comes from the browser, not from the clamped and scaled numbers used for the bar.
    progress_text_->setText(q(browser_.progress_text()));
}

}  // namespace fief::app::pages
