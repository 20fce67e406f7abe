/*
 * Builds the construction screen and turns its clicks into session commands. A category choice
 * rebuilds the row list from the item manager's catalogue, and each row sends a build command with
 * one of the two levels kept in the run. Those levels are shared state: the level buttons change
 * them through the session, and the labels are then written again from the run. Rows hand their
 * description to the page through a callback. Without a current run the screen still opens, with
 * default levels and catalogue prices.
 */
#include "app/screens/pages/construction_page.h"
#include "app/widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/screens/pages/pages.h"
#include "core/progression/screen_queries.h"
#include "core/util/format.h"

namespace fief::app {

// Rows 25, 26 and 30 have a price that depends on a counter in the run, so the amount in the table
// is not used for them. Without a run the price stays unset and the table amount is shown.
std::string construction_cost_text(const Construction& row) {
    const GameMainData* run = current_run();
    std::optional<std::int64_t> price;
    if (run && row.id == 25) price = ToolManager::gold_expansion_price(run->gold_exchange_expansion_num);
    // Grows by 50 with each exchange counted: 50 at a count of 0, 200 at a count of 3.
    if (run && row.id == 26) price = 50 + 50 * run->gold_exchange_gemstone_num;
    if (run && row.id == 30)
        price = ToolManager::resoule_expansion_price(run->resoule_exchange_expansion_num);
    std::string text;
    // A price, once set, stands in for the amount of each entry. Entries are joined without a
    // separator, so 30 of wood and 20 of stone read "30wood20stone".
    for (const auto& [key, amount] : row.need_dic) text += format("%s%s", price ? *price : amount, key);
    return text;
}

ConstructionRow::ConstructionRow(App& app, std::shared_ptr<Construction> row, QWidget* parent)
    : QFrame(parent), app_(app), row_(std::move(row)) {
    setObjectName("constructionRow");
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(8, 4, 8, 4);
    auto* text = new QVBoxLayout;
    name_ = new QLabel(q(row_->name), this);
    name_->setObjectName("rowName");
    cost_ = new QLabel(q(construction_cost_text(*row_)), this);
    cost_->setObjectName("rowCost");
    cost_->setWordWrap(true);
    // Presses pass through the labels to the row itself, whose mousePressEvent reports the
    // description.
    for (QLabel* l : {name_, cost_}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->addWidget(name_);
    text->addWidget(cost_);
    lay->addLayout(text, 1);
    first_ = page_button("", "buildButton", this);
    second_ = page_button("", "buildButton", this);
    lay->addWidget(first_);
    lay->addWidget(second_);
    auto* run = current_run();
    // Without a run the levels default to 1 and 3, the same values refresh_levels() falls back to.
    const std::int64_t one = run ? run->create_one_level : 1;
    const std::int64_t two = run ? run->create_two_level : 3;
    first_->setText(q(format("建造\nLV%s", one)));
    second_->setText(q(format("建造\nLV%s", two)));
    // A locked row gets the same text on both buttons and cannot build. refresh_levels() skips
    // such rows, so this text is not overwritten by a level.
    if (!row_->unlock) {
        for (QPushButton* b : {first_, second_}) {
            b->setText("未解锁");
            b->setStyleSheet("color:#E4080A;");
            b->setEnabled(false);
        }
    }
    // The level is read from the run at the click, not captured here, because the level buttons
    // can change it while the row exists.
    connect(first_, &QPushButton::clicked, this, [this] {
        if (auto* r = current_run()) app_.session().apply(cmd::Build{row_->id, r->create_one_level});
    });
    connect(second_, &QPushButton::clicked, this, [this] {
        if (auto* r = current_run()) app_.session().apply(cmd::Build{row_->id, r->create_two_level});
    });
}

// on_select may be unset, and calling an empty std::function throws. The base handler is not
// called, so the press stays accepted and does not travel up to the page, which would hide the
// description again.
void ConstructionRow::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && on_select) on_select(row_->desc);
}

ConstructionPage::ConstructionPage(App& app, QWidget* parent) : DimLayer(parent), app_(app) {
    setObjectName("constructionPage");
    auto* outer = new QVBoxLayout(this);
    // The top bar stays in sight while building.
    outer->setContentsMargins(8, 96, 8, 8);
    panel_ = new QWidget(this);
    panel_->setObjectName("settingsPanel");
    panel_->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(panel_);
    auto* lay = new QVBoxLayout(panel_);

    auto* head = new QHBoxLayout;
    auto* title = new QLabel("🏗️ 建造", panel_);
    title->setObjectName("pageTitle");
    head->addWidget(title, 1);
    auto* close = page_button("✕", "closeButton", panel_);
    head->addWidget(close);
    lay->addLayout(head);

    auto* cats = new QHBoxLayout;
    for (const char* c : kCategories) {
        auto* b = page_button(c, "categoryButton", panel_);
        b->setCheckable(true);
        // A string copy for the handler to own, later compared by content with the type of each
        // catalogue row.
        std::string type = c;
        connect(b, &QPushButton::clicked, this, [this, type] { choose_category(type); });
        cats->addWidget(b);
        categories_.push_back(b);
    }
    lay->addLayout(cats);

    auto* levels = new QHBoxLayout;
    level_one_ = page_button("", "levelButton", panel_);
    level_two_ = page_button("", "levelButton", panel_);
    levels->addWidget(level_one_);
    levels->addWidget(level_two_);
    lay->addLayout(levels);

    auto* scroll = new pages::DragScrollArea(panel_);
    scroll->setObjectName("constructionList");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    list_ = new QWidget(scroll);
    list_->setObjectName("stripBody");
    list_lay_ = new QVBoxLayout(list_);
    list_lay_->setSpacing(6);
    // This stretch stays the last item and keeps a short list at the top; show_category() inserts
    // the rows before it.
    list_lay_->addStretch(1);
    scroll->setWidget(list_);
    lay->addWidget(scroll, 1);

    desc_ = new QLabel(panel_);
    desc_->setObjectName("constructionDesc");
    desc_->setWordWrap(true);
    desc_->hide();
    lay->addWidget(desc_);
    auto* next = page_button("下一回合 ▶", "nextBoutButton", panel_);
    next->setMinimumHeight(44);
    lay->addWidget(next);

    // Hiding removes the screen at once. The deletion is deferred because the signal comes from a
    // button inside the page.
    connect(close, &QPushButton::clicked, this, [this] {
        hide();
        deleteLater();
    });
    connect(level_one_, &QPushButton::clicked, this, [this] {
        app_.session().apply(cmd::BuildLevel{1});
        refresh_levels();
    });
    connect(level_two_, &QPushButton::clicked, this, [this] {
        app_.session().apply(cmd::BuildLevel{2});
        refresh_levels();
    });
    connect(next, &QPushButton::clicked, this, [this] { app_.session().apply(cmd::NextBout{}); });
    // Both calls need the level buttons, the list and the description label, so they come last. No
    // rows exist yet, so the first call writes only the two level buttons.
    refresh_levels();
    auto* run = current_run();
    show_category(run ? run->construction_name : "生产");
}

// Writes the level labels from the run, so a refused command simply shows the old levels again.
// Without a run the rows are left alone.
void ConstructionPage::refresh_levels() {
    auto* r = current_run();
    level_one_->setText(q(format("按钮一等级：LV%s", r ? r->create_one_level : 1)));
    level_two_->setText(q(format("按钮二等级：LV%s", r ? r->create_two_level : 3)));
    // The rows' buttons show the levels they build.
    for (ConstructionRow* row : rows_)
        if (row->record()->unlock && r) {
            row->first_button()->setText(q(format("建造\nLV%s", r->create_one_level)));
            row->second_button()->setText(q(format("建造\nLV%s", r->create_two_level)));
        }
}

void ConstructionPage::choose_category(const std::string& type) {
    // The run keeps the category for the next visit.
    if (app_.session().apply(cmd::Category{type}).ok) show_category(type);
}

void ConstructionPage::show_category(const std::string& type) {
    // categories_ was filled in the order of kCategories, so one index serves both. Setting each
    // button also undoes the toggle a click makes on a checkable button.
    for (std::size_t i = 0; i < categories_.size(); ++i) categories_[i]->setChecked(type == kCategories[i]);
    // Old rows vanish now and are freed later. Clearing rows_ keeps refresh_levels() from touching
    // them in between.
    for (ConstructionRow* row : rows_) {
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
    desc_->hide();
    for (const auto& c : app_.services().item_manager.construction_arr) {
        // An empty type switches the filter off and lists the whole catalogue.
        if (!type.empty() && c->type != type) continue;
        auto* row = new ConstructionRow(app_, c, list_);
        row->on_select = [this](const std::string& text) {
            desc_->setText(q(text));
            desc_->show();
        };
        // The last item is the stretch, so count - 1 is the place just before it. With only the
        // stretch, the first row goes to 0 and the second to 1. Hidden old rows still count until
        // they are freed, which does not disturb the order.
        list_lay_->insertWidget(list_lay_->count() - 1, row);
        rows_.push_back(row);
    }
}

void ConstructionPage::mousePressEvent(QMouseEvent* e) {
    // The panel's geometry and the event position are both in the page's coordinates. A press
    // outside the panel closes the page; one inside that reaches the page only hides the
    // description.
    if (!panel_->geometry().contains(e->position().toPoint())) {
        hide();
        deleteLater();
        return;
    }
    desc_->hide();
}

}  // namespace fief::app
