// The research institute's screen: its seven rows, shown with the construction
// screen's row views, and the two build levels shared with that screen.
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/scale/ui_scale.h"
#include "app/screens/pages/construction_page.h"
#include "app/screens/pages/pages.h"
#include "app/widgets/ui_text.h"
#include "core/context/tool_manager.h"
#include "core/game/services.h"
#include "core/progression/screen_queries.h"
#include "core/util/format.h"

namespace fief::app::pages {

namespace {

// Builds a hidden description box that a press on it hides again. The handler captures the box
// itself, which is valid because the box owns the handler.
QLabel* desc_box(QWidget* parent) {
    auto* d = new PressLabel({}, parent);
    d->setObjectName("descBox");
    d->setWordWrap(true);
    d->set_on_press([d] { d->hide(); });
    d->hide();
    return d;
}

}  // namespace

// ---- research institute screen ----

ResearchPage::ResearchPage(App& app, QWidget* parent, ModulePtr institute)
    : PageFrame(app, parent, "researchPage") {
    // A null institute gives the bare title, and records_ stays empty, so the page opens without
    // rows.
    add_title(institute ? q(format("🔬 研究院 LV%s", institute->level)) : QString("🔬 研究院"));
    if (institute) records_ = research_rows(*institute);

    auto* stocks = new QHBoxLayout;
    stocks->addWidget(new QLabel("火药", panel_));
    gunpowder_ = new QLabel(q(research_gunpowder_line()), panel_);
    gunpowder_->setObjectName("bigValue");
    stocks->addWidget(gunpowder_);
    stocks->addStretch(1);
    stocks->addWidget(new QLabel("钢铁", panel_));
    steel_ = new QLabel(q(research_steel_line()), panel_);
    steel_->setObjectName("bigValue");
    stocks->addWidget(steel_);
    stocks->addStretch(1);
    help_ = page_button("❓", "helpButton", panel_);
    stocks->addWidget(help_);
    body_->addLayout(stocks);
    connect(help_, &QPushButton::clicked, this,
            [this] { app_.services().game.show_message_box(research_help_text, ""); });

    auto* levels = new QHBoxLayout;
    level_one_ = page_button({}, "levelButton", panel_);
    level_two_ = page_button({}, "levelButton", panel_);
    levels->addWidget(level_one_);
    levels->addWidget(level_two_);
    body_->addLayout(levels);
    // The last number names the button whose level changes. The result is not checked:
    // refresh_levels reads the levels back from the run, so the texts match the stored state
    // either way.
    connect(level_one_, &QPushButton::clicked, this, [this] {
        app_.session().apply(cmd::Research{cmd::ResearchAct::level, 0, 1});
        refresh_levels();
    });
    connect(level_two_, &QPushButton::clicked, this, [this] {
        app_.session().apply(cmd::Research{cmd::ResearchAct::level, 0, 2});
        refresh_levels();
    });

    auto* list = new DragScrollArea(panel_);
    scaled_limit(list, UiLimit::min_height, 360);
    body_->addWidget(list, 1);
    for (const auto& record : records_) {
        auto* row = new ConstructionRow(app_, record, list->widget());
        row->cost_label()->setText(q(research_needs_text(*record)));
        // desc_ is assigned only after this loop, so on_select must not be called while the rows
        // are being built.
        row->on_select = [this](const std::string& d) {
            desc_->setText(q(d));
            desc_->show();
        };
        // A build may spend gunpowder or steel.
        for (QPushButton* b : {row->first_button(), row->second_button()})
            connect(b, &QPushButton::clicked, this, [this] {
                // Qt runs slots in connection order, so this reads the stocks after any click slot
                // the row connected in its own constructor.
                gunpowder_->setText(q(research_gunpowder_line()));
                steel_->setText(q(research_steel_line()));
            });
        // Inserts before the list's trailing stretch, keeping record order: with two rows present
        // count() is 3, so the third goes to index 2.
        list->rows()->insertWidget(list->rows()->count() - 1, row);
        rows_.push_back(row);
    }
    desc_ = desc_box(panel_);
    body_->addWidget(desc_);
    auto* hint = new QLabel("研究院升级解锁工业建筑 · 点击名称查看说明 · 点击空白处关闭", panel_);
    hint->setObjectName("pageHint");
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    body_->addWidget(hint);
    // Runs last because it fills the level buttons, created without text, and also the build
    // buttons of the rows collected above.
    refresh_levels();
}

// Copies the run's two build levels into the level buttons and into each unlocked row, so that all
// of them name the same level.
void ResearchPage::refresh_levels() {
    const GameMainData* run = current_run();
    // Without a run the buttons show levels 1 and 3.
    const std::int64_t one = run ? run->create_one_level : 1;
    const std::int64_t two = run ? run->create_two_level : 3;
    level_one_->setText(q(format("按钮一等级：LV%s", one)));
    level_two_->setText(q(format("按钮二等级：LV%s", two)));
    // Locked rows are skipped and keep the button texts they already have.
    for (ConstructionRow* r : rows_)
        if (r->record()->unlock) {
            r->first_button()->setText(q(format("建造\nLV%s", one)));
            r->second_button()->setText(q(format("建造\nLV%s", two)));
        }
}

}  // namespace fief::app::pages
