// The stage battle screen: the current stage with its power, reward, entries
// and expansion marks, and the soldiers of the board to send against it.
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/scale/ui_scale.h"
#include "app/screens/pages/pages.h"
#include "core/game/services.h"
#include "core/progression/battles.h"
#include "core/util/format.h"

namespace fief::app::pages {

namespace {
// QString::fromStdString decodes UTF-8, which the Chinese labels and emoji in the core's strings
// need.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// The stage card is filled once, here. Later only the power label and the soldier rows change, so
// a new stage needs a new page; attack() closes this one when the stage falls.
BattlesPage::BattlesPage(App& app, QWidget* parent) : PageFrame(app, parent, "battlesPage") {
    auto* head = new QHBoxLayout;
    auto* page_title = new QLabel("⚔️ 关卡战斗", panel_);
    page_title->setObjectName("pageTitle");
    head->addWidget(page_title, 1);
    help_ = new QPushButton("❓", panel_);
    help_->setObjectName("helpButton");
    help_->setFocusPolicy(Qt::NoFocus);
    head->addWidget(help_);
    body_->addLayout(head);
    connect(help_, &QPushButton::clicked, this,
            [this] { app_.services().game.show_message_box(battles_help_text(), ""); });

    // One snapshot feeds the whole card. Its stage is null when there is none to fight; then the
    // title falls back to a fixed text and no chips are made.
    const BattlesView view = battles_view();
    auto* stage = new QWidget(panel_);
    stage->setObjectName("pageCard");
    stage->setAttribute(Qt::WA_StyledBackground);
    auto* sl = new QVBoxLayout(stage);
    auto* line = new QHBoxLayout;
    // Called twice, to put the same mark on both sides of the title. Each call creates its own
    // label, since a widget can sit in a layout only once.
    auto make_mark = [&] {
        auto* m = new QLabel("🗺️扩建", stage);
        m->setObjectName("chosenMark");
        m->setToolTip("击败此关卡领地扩大一格");
        m->setVisible(view.expansion);
        marks_.push_back(m);
        return m;
    };
    line->addWidget(make_mark());
    title_ = new QLabel(view.stage ? q(view.title) : QString("全部关卡已击败"), stage);
    title_->setObjectName("bigValue");
    title_->setAlignment(Qt::AlignCenter);
    line->addWidget(title_, 1);
    line->addWidget(make_mark());
    sl->addLayout(line);
    gems_ = new QLabel(q(view.gemstones), stage);
    gems_->setAlignment(Qt::AlignCenter);
    sl->addWidget(gems_);
    auto* power_row = new QHBoxLayout;
    power_row->addWidget(new QLabel("关卡战力", stage));
    power_ = new QLabel(q(view.power_line), stage);
    power_->setObjectName("bigValue");
    power_row->addWidget(power_, 1, Qt::AlignRight);
    sl->addLayout(power_row);
    auto* chip_row = new QHBoxLayout;
    chip_row->setSpacing(4);
    if (view.stage) {
        for (const auto& [name, count] : view.stage->entry_arr) {
            // The text is worked out now and copied into the click handler, which outlives this
            // loop iteration. An entry without a text still gets its chip, but a click on it does
            // nothing.
            const std::string text = battles_entry_text(name, count);
            auto* chip = new PressLabel(q(format("%s%s", name, count)), stage, [this, text] {
                if (!text.empty()) app_.services().game.show_error_message(text);
            });
            chip->setObjectName("chip");
            chip_row->addWidget(chip);
            chips_.push_back(chip);
        }
    }
    // The stretch takes the spare width, so the chips stay packed to the left.
    chip_row->addStretch(1);
    sl->addLayout(chip_row);
    body_->addWidget(stage);

    auto* soldiers_title = new QLabel("派遣部队（伤害 = 战力 − 坚固减免，出战的部队会离开领地）", panel_);
    soldiers_title->setWordWrap(true);
    body_->addWidget(soldiers_title);
    auto* scroll = new QScrollArea(panel_);
    scroll->setObjectName("pageList");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scaled_limit(scroll, UiLimit::min_height, 300);
    soldier_box_ = new QWidget(scroll);
    soldier_rows_ = new QVBoxLayout(soldier_box_);
    soldier_rows_->setContentsMargins(0, 0, 4, 0);
    scroll->setWidget(soldier_box_);
    body_->addWidget(scroll, 1);
    auto* hint = new QLabel("点击词条查看效果 · 点击空白处关闭", panel_);
    hint->setObjectName("pageHint");
    hint->setAlignment(Qt::AlignCenter);
    body_->addWidget(hint);
    // Must come after soldier_box_ and soldier_rows_ are set, because the rebuild uses both.
    rebuild_soldiers();
}

// Empties the list and fills it from a fresh view, so it serves both the first fill and the update
// after a hit.
void BattlesPage::rebuild_soldiers() {
    // takeAt hands over the layout item but not its widget, so the two are freed separately. The
    // trailing stretch is an item without a widget. The loop ends when takeAt returns null.
    while (QLayoutItem* item = soldier_rows_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // This can run inside the click of a button in one of these rows, by way of attack().
            // Deleting at once would destroy the sender during its own signal, so the row is
            // hidden now and freed by the event loop.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // These are plain pointers to buttons that go away with their rows.
    soldier_buttons_.clear();
    const BattlesView view = battles_view();
    if (view.soldiers.empty()) {
        auto* none = new QLabel("领地上没有部队。在建造页“战斗”中建造训练场招募士兵。", soldier_box_);
        none->setWordWrap(true);
        soldier_rows_->addWidget(none);
    }
    for (const ModulePtr& m : view.soldiers) {
        auto* row = new QWidget(soldier_box_);
        row->setObjectName("pageCard");
        row->setAttribute(Qt::WA_StyledBackground);
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(8, 4, 8, 4);
        auto* name = new QLabel(q(battles_soldier_label(m)), row);
        name->setObjectName("cardName");
        rl->addWidget(name, 1);
        rl->addWidget(new QLabel(q(format("战力 %s", m->cp)), row));
        auto* go = new QPushButton("出战", row);
        go->setFocusPolicy(Qt::NoFocus);
        go->setEnabled(view.stage != nullptr);
        // The handler holds the soldier weakly, so an open page does not keep a removed module
        // alive. If it is gone by the time of the click, nothing happens.
        std::weak_ptr<Module> weak = m;
        connect(go, &QPushButton::clicked, this, [this, weak] {
            if (ModulePtr s = weak.lock()) attack(s);
        });
        rl->addWidget(go);
        soldier_rows_->addWidget(row);
        soldier_buttons_.push_back(go);
    }
    soldier_rows_->addStretch(1);
}

// The command addresses a soldier by the coordinate of its cell, so a soldier that stands on no
// cell cannot attack. A result other than the three named below leaves the page as it is.
void BattlesPage::attack(const ModulePtr& soldier) {
    const CellPtr cell = app_.services().tool_manager.select_cell(soldier);
    if (!cell) return;
    const CommandResult out = app_.session().apply(cmd::Attack{cell->coordinate});
    const std::string result = out.data.value("result", "");
    if (result == attack_result_name(AttackResult::hit)) {
        // The new power line comes with the command's answer; the list is then read again to match
        // the soldiers left.
        power_->setText(q(out.data.value("power_line", "")));
        rebuild_soldiers();
    } else if (result == attack_result_name(AttackResult::beaten) || result == attack_result_name(AttackResult::won)) {
        close_page();
    }
}

}  // namespace fief::app::pages
