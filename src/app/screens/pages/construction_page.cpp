// The construction screen and the research institute's screen: both list
// construction rows with two build buttons at the run's two build levels.
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/screens/pages/pages.h"
#include "core/game/services.h"
#include "core/game/tool_manager.h"
#include "core/systems/screen_queries.h"
#include "core/util/format.h"

namespace fief::app {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* page_button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* desc_box(QWidget* parent) {
    auto* d = new PressLabel({}, parent);
    d->setObjectName("descBox");
    d->setWordWrap(true);
    d->set_on_press([d] { d->hide(); });
    d->hide();
    return d;
}

QString level_text(std::int64_t level) { return q(format("Lv%s", level)); }
}  // namespace

// ---- one row ----

ConstructionRow::ConstructionRow(std::shared_ptr<Construction> row, QWidget* parent)
    : QWidget(parent), row_(std::move(row)) {
    setObjectName("pageCard");
    setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(8, 6, 8, 6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new PressLabel(q(row_->name), this);
    name->setObjectName("cardName");
    name->setToolTip("点击查看说明");
    name->set_on_press([this] { Q_EMIT select_construction(q(row_->desc)); });
    name_ = name;
    cost_ = new QLabel(q(construction_cost_text(*row_, current_run())), this);
    cost_->setObjectName("cardCost");
    cost_->setWordWrap(true);
    texts->addWidget(name_);
    texts->addWidget(cost_);
    lay->addLayout(texts, 1);
    first_ = page_button({}, "buildButton", this);
    second_ = page_button({}, "buildButton", this);
    for (QPushButton* b : {first_, second_}) {
        b->setMinimumWidth(72);
        lay->addWidget(b);
    }
    if (!row_->unlock) {
        for (QPushButton* b : {first_, second_}) {
            b->setText("未解锁");
            b->setStyleSheet("color: #E4080A;");
            b->setEnabled(false);
        }
    }
    connect(first_, &QPushButton::clicked, this, [this] { Q_EMIT build(row_->id, 1); });
    connect(second_, &QPushButton::clicked, this, [this] { Q_EMIT build(row_->id, 2); });
}

void ConstructionRow::show_levels(std::int64_t one, std::int64_t two) {
    if (!row_->unlock) return;
    first_->setText(q(format("建造\nLv%s", one)));
    second_->setText(q(format("建造\nLv%s", two)));
}

// ---- construction screen ----

ConstructionPage::ConstructionPage(App& app, QWidget* parent) : PageFrame(app, parent, "constructionPage") {
    add_title("🏗️ 建造");
    auto* cats = new QHBoxLayout;
    cats->setSpacing(4);
    for (const char* type : construction_categories) {
        auto* b = page_button(type, "categoryButton", panel_);
        const std::string t = type;
        connect(b, &QPushButton::clicked, this, [this, t] {
            select_construction_category(t);
            show_category(t);
        });
        cats->addWidget(b);
        categories_.push_back(b);
    }
    body_->addLayout(cats);

    auto* levels = new QHBoxLayout;
    auto* level_hint = new QLabel("建造等级（点击切换）：", panel_);
    levels->addWidget(level_hint, 1);
    level_one_ = page_button({}, "levelButton", panel_);
    level_two_ = page_button({}, "levelButton", panel_);
    levels->addWidget(level_one_);
    levels->addWidget(level_two_);
    body_->addLayout(levels);
    connect(level_one_, &QPushButton::clicked, this, [this] {
        advance_create_one_level();
        refresh_levels();
    });
    connect(level_two_, &QPushButton::clicked, this, [this] {
        advance_create_two_level();
        refresh_levels();
    });

    list_ = new DragScrollArea(panel_);
    list_->setMinimumHeight(360);
    body_->addWidget(list_, 1);

    desc_ = desc_box(panel_);
    body_->addWidget(desc_);

    next_bout_ = page_button("下一回合 ▶", "nextBoutButton", panel_);
    next_bout_->setMinimumHeight(46);
    body_->addWidget(next_bout_);
    connect(next_bout_, &QPushButton::clicked, this,
            [this] { app_.services().event_manager.send(EventId::NEXT_BOUT_EXECUTE, {}); });
    auto* hint = new QLabel("点击名称查看说明 · 左右拖动列表可滚动 · 点击空白处关闭", panel_);
    hint->setObjectName("pageHint");
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    body_->addWidget(hint);

    const GameMainData* run = current_run();
    show_category(run ? run->construction_name : std::string{});
}

void ConstructionPage::refresh_levels() {
    const GameMainData* run = current_run();
    const std::int64_t one = run ? run->create_one_level : 1;
    const std::int64_t two = run ? run->create_two_level : 3;
    level_one_->setText(level_text(one));
    level_two_->setText(level_text(two));
    for (ConstructionRow* r : rows_) r->show_levels(one, two);
}

void ConstructionPage::show_category(const std::string& type) {
    list_->clear_rows();
    rows_.clear();
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        categories_[i]->setProperty("current", type == construction_categories[i]);
        categories_[i]->style()->unpolish(categories_[i]);
        categories_[i]->style()->polish(categories_[i]);
    }
    for (const auto& record : construction_rows(type)) {
        auto* row = new ConstructionRow(record, list_->widget());
        connect(row, &ConstructionRow::select_construction, this, [this](const QString& d) {
            desc_->setText(d);
            desc_->show();
        });
        connect(row, &ConstructionRow::build, this, [](std::int64_t id, int slot) {
            const GameMainData* r = current_run();
            if (!r) return;
            ctx().tool_manager.construction(id, slot == 1 ? r->create_one_level : r->create_two_level);
        });
        list_->rows()->insertWidget(list_->rows()->count() - 1, row);
        rows_.push_back(row);
    }
    refresh_levels();
}

// ---- research institute screen ----

ResearchPage::ResearchPage(App& app, QWidget* parent, ModulePtr institute)
    : PageFrame(app, parent, "researchPage") {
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
    connect(help_, &QPushButton::clicked, this, [this] { app_.services().game.show_message_box(research_help_text, ""); });

    auto* levels = new QHBoxLayout;
    levels->addWidget(new QLabel("建造等级（点击切换）：", panel_), 1);
    level_one_ = page_button({}, "levelButton", panel_);
    level_two_ = page_button({}, "levelButton", panel_);
    levels->addWidget(level_one_);
    levels->addWidget(level_two_);
    body_->addLayout(levels);
    connect(level_one_, &QPushButton::clicked, this, [this] {
        advance_create_one_level();
        refresh_levels();
    });
    connect(level_two_, &QPushButton::clicked, this, [this] {
        advance_create_two_level();
        refresh_levels();
    });

    auto* list = new DragScrollArea(panel_);
    list->setMinimumHeight(360);
    body_->addWidget(list, 1);
    for (const auto& record : records_) {
        auto* row = new ConstructionRow(record, list->widget());
        // The research rows show their needs as they stand: the exchange prices are not theirs.
        row->cost_label()->setText(q(research_needs_text(*record)));
        connect(row, &ConstructionRow::select_construction, this, [this](const QString& d) {
            desc_->setText(d);
            desc_->show();
        });
        connect(row, &ConstructionRow::build, this, [this](std::int64_t id, int slot) {
            research_build(records_, id, slot);
            gunpowder_->setText(q(research_gunpowder_line()));
            steel_->setText(q(research_steel_line()));
        });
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
    refresh_levels();
}

void ResearchPage::refresh_levels() {
    const GameMainData* run = current_run();
    const std::int64_t one = run ? run->create_one_level : 1;
    const std::int64_t two = run ? run->create_two_level : 3;
    level_one_->setText(level_text(one));
    level_two_->setText(level_text(two));
    for (ConstructionRow* r : rows_) r->show_levels(one, two);
}

}  // namespace fief::app
