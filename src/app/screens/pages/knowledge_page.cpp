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

    connect(draw_, &QPushButton::clicked, this, [this] {
        if (!draw_state_.draw()) return;
        for (int which = 1; which <= 2; ++which) {
            option_panel(which)->setText(q(draw_state_.pending(which)->text()));
            option_panel(which)->show();
        }
        refresh();
    });
    connect(history_button_, &QPushButton::clicked, this, [this] {
        draw_state_.show_history();
        if (const GameMainData* run = current_run()) history_text_->setText(q(knowledge_history_text(*run)));
        if (history_text_->text().isEmpty()) history_text_->setText("还没有选择过知识。");
        history_->show();
    });
    refresh();
}

void KnowledgePage::refresh() {
    if (const GameMainData* run = current_run()) {
        cost_->setText(q(knowledge_cost_label(*run)));
        have_->setText(q(format("当前知识：%s", run->knowledge())));
    }
    draw_->setEnabled(!draw_state_.offering());
}

void KnowledgePage::take(int which) {
    if (!draw_state_.take(which)) return;
    for (PressLabel* p : options_) p->hide();
    refresh();
}

void KnowledgePage::on_backdrop() {
    switch (draw_state_.tap_backdrop()) {
        case KnowledgeDraw::Backdrop::history_closed:
            history_->hide();
            break;
        case KnowledgeDraw::Backdrop::closed:
            close_page();
            break;
        case KnowledgeDraw::Backdrop::ignored:
            break;
    }
}

}  // namespace fief::app::pages
