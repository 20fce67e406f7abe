// The knowledge screen: pay for a draw, take one of two options, read the history.
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/screens/pages/pages.h"
#include "core/game/services.h"
#include "core/util/format.h"

namespace fief::app::pages {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// The draw itself lives in the session; the page only shows it. Handlers send a command first and
// then copy the resulting state into the widgets.
KnowledgePage::KnowledgePage(App& app, QWidget* parent) : PageFrame(app, parent, "knowledgePage") {
    add_title("📜 知识");
    auto* intro = new QLabel(
        "学堂、学院与研究院每回合产出知识。花费知识抽取，两个加成中选择一个，本局永久生效。", panel_);
    intro->setWordWrap(true);
    body_->addWidget(intro);
    cost_ = new QLabel(panel_);
    cost_->setObjectName("bigValue");
    cost_->setAlignment(Qt::AlignCenter);
    cost_->setWordWrap(true);
    body_->addWidget(cost_);
    have_ = new QLabel(panel_);
    have_->setAlignment(Qt::AlignCenter);
    body_->addWidget(have_);

    auto* options = new QHBoxLayout;
    // Options are numbered from 1, as the take command expects, so option 1 sits at index 0 of
    // options_. Both panels stay hidden until a draw fills them.
    for (int which = 1; which <= 2; ++which) {
        auto* panel = new PressLabel({}, panel_, [this, which] { take(which); });
        panel->setObjectName("optionPanel");
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumHeight(110);
        panel->setWordWrap(true);
        panel->hide();
        options->addWidget(panel);
        options_.push_back(panel);
    }
    body_->addLayout(options);

    auto* buttons = new QHBoxLayout;
    draw_ = new QPushButton("🎲 抽取", panel_);
    draw_->setFocusPolicy(Qt::NoFocus);
    draw_->setMinimumHeight(46);
    history_button_ = new QPushButton("📖 已选历史", panel_);
    history_button_->setFocusPolicy(Qt::NoFocus);
    history_button_->setMinimumHeight(46);
    buttons->addWidget(draw_, 2);
    buttons->addWidget(history_button_, 1);
    body_->addLayout(buttons);

    history_ = new QWidget(panel_);
    history_->setObjectName("historyPanel");
    history_->setAttribute(Qt::WA_StyledBackground);
    auto* hl = new QVBoxLayout(history_);
    auto* htitle = new QLabel("已选择的知识", history_);
    htitle->setAlignment(Qt::AlignCenter);
    hl->addWidget(htitle);
    auto* scroll = new QScrollArea(history_);
    scroll->setObjectName("pageList");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumHeight(180);
    history_text_ = new QLabel(scroll);
    history_text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    history_text_->setWordWrap(true);
    scroll->setWidget(history_text_);
    hl->addWidget(scroll);
    history_->hide();
    body_->addWidget(history_);

    auto* hint = new QLabel("点击选项即可选择 · 点击空白处关闭", panel_);
    hint->setObjectName("pageHint");
    hint->setAlignment(Qt::AlignCenter);
    body_->addWidget(hint);

    // A refused draw leaves the page unchanged. The state is read only after the command succeeds,
    // so it already holds the new options.
    connect(draw_, &QPushButton::clicked, this, [this] {
        if (!app_.session().apply(cmd::Knowledge{cmd::KnowledgeAct::draw}).ok) return;
        const KnowledgeDraw& d = state();
        for (int which = 1; which <= 2; ++which) {
            // An option that is not pending has nothing to show, so its panel is skipped.
            if (!d.pending(which)) continue;
            option_panel(which)->setText(q(d.pending(which)->text()));
            option_panel(which)->show();
        }
        refresh();
    });
    // The command returns the history as text and also tells the session that the history was
    // opened. An empty answer is replaced by a placeholder, so the panel does not appear blank.
    connect(history_button_, &QPushButton::clicked, this, [this] {
        const CommandResult r = app_.session().apply(cmd::Knowledge{cmd::KnowledgeAct::history});
        history_text_->setText(q(r.data.value("history", "")));
        if (history_text_->text().isEmpty()) history_text_->setText("还没有选择过知识。");
        history_->show();
    });
    // Every visit starts afresh: nothing pending, the screen closable.
    app_.session().apply(cmd::Knowledge{cmd::KnowledgeAct::open});
    // Runs after the open command, because the draw button depends on the session's offer, which
    // that command has just reset.
    refresh();
}

// Returns a reference into the session, so each call sees the current state and the page keeps no
// copy that could go stale.
const KnowledgeDraw& KnowledgePage::state() const {
    return app_.session().knowledge();
}

// Called after each successful draw or take, since both can change the cost and the knowledge
// left. Without a run the two labels keep their last text.
void KnowledgePage::refresh() {
    if (const GameMainData* run = current_run()) {
        cost_->setText(q(knowledge_cost_label(*run)));
        have_->setText(q(format("当前知识：%s", run->knowledge())));
    }
    // Drawing is blocked while an offer is open, so untaken options are not replaced by a second
    // draw.
    draw_->setEnabled(!state().offering());
}

// One pick settles the whole offer, so both panels are hidden, not just the chosen one. If the
// session refuses the pick, both stay on screen.
void KnowledgePage::take(int which) {
    if (!app_.session().apply(cmd::Knowledge{cmd::KnowledgeAct::take, which}).ok) return;
    for (PressLabel* p : options_) p->hide();
    refresh();
}

// The session decides what a click outside the panel closes: nothing, the history panel alone, or
// the page. With the answer "history" the page stays open, and a further click is needed to leave
// it.
void KnowledgePage::on_backdrop() {
    const CommandResult r = app_.session().apply(cmd::Knowledge{cmd::KnowledgeAct::close});
    if (!r.ok) return;  // two options pending: the screen stays
    if (r.data.value("closed", "") == "history")
        history_->hide();
    else
        close_page();
}

}  // namespace fief::app::pages
