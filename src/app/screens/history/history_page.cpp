/*
 * Shows the kept runs as a list and one chosen run as a summary with charts, both held as pages of
 * one stacked widget. The list is filled once from the run history while the page is constructed;
 * the run page is emptied and filled again on each show_run call. Rows carry only a run's id, and
 * show_run looks that id up in the history again when a row is clicked. shown_ records which page
 * is up: a run's id for the detail, empty for the list.
 */
#include "app/screens/history/history_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/scale/ui_scale.h"
#include "app/widgets/line_chart.h"
#include "app/widgets/ui_text.h"
#include "core/game/services.h"
#include "core/util/format.h"

namespace fief::app {

namespace {

// A lost run leaves the switch and shares the final return, so a value outside the three cases
// would get the same mark.
const char* result_mark(RunResult r) {
    switch (r) {
        case RunResult::won:
            return "👑";
        case RunResult::abandoned:
            return "🏳️";
        case RunResult::lost:
            break;
    }
    return "🔥";
}

// Hands back two things: the scroll area as the result and the layout of its content through lay.
// The layout must be on the content widget before setWidget, or the content may not show. The
// content follows the area's width, so long labels wrap instead of needing the disabled sideways
// bar.
QScrollArea* scroll_column(QWidget* parent, QVBoxLayout*& lay) {
    auto* area = new QScrollArea(parent);
    area->setObjectName("pageList");
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(area);
    lay = new QVBoxLayout(content);
    lay->setContentsMargins(0, 0, 4, 0);
    lay->setSpacing(6);
    area->setWidget(content);
    return area;
}

QLabel* wrapped(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (name) l->setObjectName(name);
    return l;
}

// One chart of the run: each column of the samples that the chart shows.
struct ChartPlan {
    const char* title;
    // Each line pairs its legend name with a plain function that reads one number from a sample. A
    // lambda converts to this pointer type only if it captures nothing and returns exactly double,
    // hence the casts in the table below.
    std::vector<std::pair<const char*, double (*)(const BoutSample&)>> lines;
};

// Built on the first call and shared from then on. A new chart or line needs only an entry here,
// as show_run draws whatever the table holds.
const std::vector<ChartPlan>& chart_plans() {
    static const std::vector<ChartPlan> plans{
        {"❤️ 领地生命", {{"生命", [](const BoutSample& s) { return double(s.hp); }}}},
        {"📦 资源",
         {{"粮食", [](const BoutSample& s) { return double(s.cereal); }},
          {"木头", [](const BoutSample& s) { return double(s.wood); }},
          {"石头", [](const BoutSample& s) { return double(s.stone); }},
          {"知识", [](const BoutSample& s) { return double(s.knowledge); }},
          {"金币", [](const BoutSample& s) { return double(s.gold); }}}},
        {"⚔️ 战力与敌人",
         {{"最强部队战力", [](const BoutSample& s) { return double(s.soldier); }},
          {"场上敌人生命", [](const BoutSample& s) { return double(s.enemy); }}}},
        {"⚠️ 威胁（下一波敌人强度）",
         {{"威胁", [](const BoutSample& s) { return s.threat; }}}},
    };
    return plans;
}

}  // namespace

// Makes two lines of text. With 42 bouts, 3 of 8 stages and 15 gemstones, the second line is the
// cause followed by 第42回合 · 关卡3/8 · 💎15.
QString run_row_text(const RunEntry& e) {
    return q(format("%s %s · %s · %s\n%s · 第%s回合 · 关卡%s/%s · 💎%s", result_mark(e.result), e.date,
                    e.difficulty_name, run_result_text(e.result), e.cause, e.bouts, e.stages_beaten,
                    e.stages_total, e.gemstones));
}

// The fastest win is read only when there is a win to speak of; without one the text falls back to
// the most stages beaten and the most bouts lasted.
QString best_text(const DifficultyBest& b) {
    std::string best = b.won > 0 ? format("通关%s次，最快%s回合", b.won, b.fastest_win)
                                 : format("最多击败%s个关卡，最长%s回合", b.most_stages, b.most_bouts);
    return q(format("%s：%s（共%s局）", b.difficulty_name, best, b.runs));
}

HistoryPage::HistoryPage(App& app, QWidget* parent, const std::string& run_id)
    : PageFrame(app, parent, "historyPage", 460) {
    title_ = add_title("📜 战绩");
    stack_ = new QStackedWidget(panel_);
    list_area_ = scroll_column(stack_, list_lay_);
    run_area_ = scroll_column(stack_, run_lay_);
    stack_->addWidget(list_area_);
    stack_->addWidget(run_area_);
    body_->addWidget(stack_, 1);
    auto* buttons = new QHBoxLayout;
    back_ = page_button("返回列表", "backButton", panel_);
    close_ = page_button("关闭", "closeButton", panel_);
    buttons->addWidget(back_);
    buttons->addWidget(close_);
    body_->addLayout(buttons);
    connect(back_, &QPushButton::clicked, this, &HistoryPage::show_list);
    connect(close_, &QPushButton::clicked, this, &HistoryPage::close_page);
    build_list();
    // show_run does nothing for an unknown id, which would leave the back button visible over the
    // list. The lookup here sends such an id to show_list instead.
    if (!run_id.empty() && app_.services().run_history.find(run_id))
        show_run(run_id);
    else
        show_list();
}

// Called once, from the constructor, so a run recorded later appears only on a new page. The best
// card and the empty notice are both created whatever the history holds and then shown or hidden,
// so their accessors have a widget to return.
void HistoryPage::build_list() {
    RunHistory& history = app_.services().run_history;
    const HistoryData& data = history.data();
    QWidget* content = list_area_->widget();

    best_ = new QWidget(content);
    best_->setObjectName("pageCard");
    best_->setAttribute(Qt::WA_StyledBackground);
    auto* bl = new QVBoxLayout(best_);
    bl->addWidget(wrapped("🏅 各难度最好成绩", best_, "cardName"));
    const auto bests = best_per_difficulty(data);
    for (const DifficultyBest& b : bests) bl->addWidget(wrapped(best_text(b), best_));
    best_->setVisible(!bests.empty());
    list_lay_->addWidget(best_);

    empty_ = wrapped("还没有结束的对局。结束、通关或放弃一局后，这里会记下它。", content);
    empty_->setVisible(data.runs.empty());
    list_lay_->addWidget(empty_);

    // Newest first.
    for (auto it = data.runs.rbegin(); it != data.runs.rend(); ++it) {
        auto* b = new QPushButton(run_row_text(*it), content);
        b->setObjectName("runRow");
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet("text-align: left; padding: 6px 8px;");
        // The click handler keeps a copy of the id rather than the iterator, which may not stay
        // valid as long as the button does.
        const std::string id = it->id;
        connect(b, &QPushButton::clicked, this, [this, id] { show_run(id); });
        list_lay_->addWidget(b);
        run_buttons_.push_back(b);
    }
    // Takes up the spare height, so a short list stays at the top.
    list_lay_->addStretch(1);
}

// Leaves the widgets of the last run in place; they go when show_run next fills that page.
void HistoryPage::show_list() {
    shown_.clear();
    title_->setText("📜 战绩");
    stack_->setCurrentWidget(list_area_);
    back_->hide();
}

// An unknown id returns before anything is touched, so the page keeps what it was showing.
void HistoryPage::show_run(const std::string& id) {
    const RunEntry* e = app_.services().run_history.find(id);
    if (!e) return;
    shown_ = id;
    title_->setText(q(format("📈 %s · %s", e->date, e->difficulty_name)));
    // The previous run's widgets go; the layout is built anew for this one.
    QWidget* content = run_area_->widget();
    // takeAt passes ownership of the layout item to the caller, so it is deleted here. The widget
    // in it belongs to the content widget and goes separately; the trailing stretch has no widget.
    while (QLayoutItem* item = run_lay_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    // The old charts are already due for deletion, so their pointers must not stay in the vector.
    charts_.clear();

    std::string tops;
    // Modules A at level 3 and B at level 2 give ALV3、BLV2. No modules leave the text empty, and
    // the summary then prints 无.
    for (const auto& [name, level] : e->top_modules)
        tops += format("%s%sLV%s", tops.empty() ? "" : "、", name, level);
    summary_ = wrapped(q(format("%s %s：%s\n坚持 %s 回合 · 击败关卡 %s/%s · 获得宝石 %s\n最强模块：%s",
                                result_mark(e->result), run_result_text(e->result), e->cause, e->bouts,
                                e->stages_beaten, e->stages_total, e->gemstones, tops.empty() ? "无" : tops)),
                       content, "runSummary");
    run_lay_->addWidget(summary_);

    // All charts share these x values. Each series below adds one value per sample, so both always
    // have the same length.
    std::vector<double> xs;
    for (const BoutSample& s : e->series) xs.push_back(static_cast<double>(s.bout));
    const auto& palette = chart_palette();
    for (const ChartPlan& plan : chart_plans()) {
        auto* chart = new LineChart(q(plan.title), content);
        chart->set_x(xs);
        std::size_t colour = 0;
        for (const auto& [name, read] : plan.lines) {
            LineChart::Series s;
            s.name = q(name);
            // Colours start over for each chart and wrap round: with a palette of four, the fifth
            // line would take the first entry again. The palette must not be empty.
            s.color = palette[colour % palette.size()].first;
            s.style = palette[colour % palette.size()].second;
            ++colour;
            for (const BoutSample& b : e->series) s.values.push_back(read(b));
            chart->add_series(std::move(s));
        }
        run_lay_->addWidget(chart);
        charts_.push_back(chart);
    }
    // A run without samples still gets its charts, without points, and this note below them.
    if (e->series.empty()) run_lay_->addWidget(wrapped("这一局没有逐回合记录。", content));
    run_lay_->addStretch(1);
    stack_->setCurrentWidget(run_area_);
    back_->show();
}

void HistoryPage::resizeEvent(QResizeEvent* e) {
    PageFrame::resizeEvent(e);
    // The list takes the window's height less the title and the buttons.
    stack_->setFixedHeight(std::max(ui_px(200), height() - ui_px(170)));
    // As wide as a phone allows, so that the charts can be read.
    panel_->setFixedWidth(std::max(ui_px(240), std::min(ui_px(460), width() - 20)));
}

}  // namespace fief::app
