/*
 * Builds the level picker and sends the chosen level to the session as a command. DifficultyPage
 * holds one DifficultyItem at a time; an arrow press goes through step() to show_level(), which
 * replaces the item and sets which arrows are visible. The item reads its texts and lock state
 * once, in its constructor, so a later change shows only after show_level() builds a new one. A
 * left release inside an unlocked item applies cmd::Difficulty.
 */
#include "app/screens/difficulty_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/scale/ui_scale.h"
#include "core/meta/difficulty.h"
#include "core/meta/end_of_run.h"
#include "core/run/difficulty_buff.h"

namespace fief::app {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

std::shared_ptr<DifficultyBuff> record_of(std::int64_t level) {
    return difficulty_record(level);
}

bool has_neighbour(std::int64_t level, int direction) {
    return difficulty_neighbour(level, direction) != nullptr;
}

QString html_escape(const std::string& s) {
    return q(s).toHtmlEscaped();
}
}  // namespace

// A null `record` is accepted: the constructor returns before filling the texts, the lock stays
// hidden, and mouseReleaseEvent() refuses to start anything.
DifficultyItem::DifficultyItem(App& app, std::shared_ptr<DifficultyBuff> record, QWidget* parent)
    : QWidget(parent), app_(app), record_(std::move(record)) {
    setObjectName("difficultyItem");
    setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 18, 18, 18);
    name_ = new QLabel(this);
    name_->setObjectName("difficultyTitle");
    name_->setAlignment(Qt::AlignCenter);
    fastest_ = new QLabel(this);
    fastest_->setObjectName("difficultyFastest");
    fastest_->setAlignment(Qt::AlignCenter);
    desc_ = new QLabel(this);
    desc_->setObjectName("difficultyDesc");
    desc_->setTextFormat(Qt::RichText);
    desc_->setWordWrap(true);
    desc_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* hint = new QLabel("点击开始", this);
    hint->setObjectName("difficultyHint");
    hint->setAlignment(Qt::AlignCenter);
    lay->addWidget(name_);
    lay->addWidget(fastest_);
    lay->addWidget(desc_, 1);
    lay->addWidget(hint);

    // Made last and kept out of the layout, so it stacks above the other labels and can cover the
    // whole item; resizeEvent() gives it its size.
    lock_ = new QLabel("🔒\n只能通关一次", this);
    lock_->setObjectName("lockPanel");
    static_cast<QLabel*>(lock_)->setAlignment(Qt::AlignCenter);
    lock_->setAttribute(Qt::WA_StyledBackground);
    lock_->hide();
    if (!record_) return;

    const DifficultyBuff& d = *record_;
    const std::string color = difficulty_name_color(d.level);
    QString body;
    locked_ = difficulty_locked(d.level);
    const std::string fastest = difficulty_fastest_text(d.level);
    for (const DifficultyLine& line : difficulty_desc_lines(d)) {
        body += html_escape(line.label);
        // A line with neither value nor colour stays plain text. Label "HP " with value "+10%" and
        // colour "ff0000" becomes HP <span style="color:#ff0000">+10%</span><br>. Both parts go
        // into one arg() call, so a "%1" inside the value is not substituted again.
        if (!line.value.empty() || !line.color.empty())
            body +=
                QString("<span style=\"color:#%1\">%2</span>").arg(q(line.color), html_escape(line.value));
        body += "<br>";
    }
    name_->setText(q(d.name));
    name_->setStyleSheet(q("color:#" + color + ";"));
    fastest_->setText(q(fastest));
    fastest_->setVisible(!fastest.empty());
    desc_->setText(body);
    lock_->setVisible(locked_);
    hint->setVisible(!locked_);
    // The whole item is one button: its texts must not take the pointer.
    for (QLabel* l : findChildren<QLabel*>()) {
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void DifficultyItem::resizeEvent(QResizeEvent*) {
    lock_->setGeometry(rect());
}

void DifficultyItem::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

void DifficultyItem::mouseReleaseEvent(QMouseEvent* e) {
    // A null record must be ruled out here, since its level is read below.
    if (e->button() != Qt::LeftButton || !record_ || locked_) return;
    // A press that is dragged off the item and let go outside starts nothing.
    if (!rect().contains(e->position().toPoint())) return;
    app_.session().apply(cmd::Difficulty{record_->level});
}

DifficultyPage::DifficultyPage(App& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName("difficultyPage");
    setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 24, 16, 24);
    auto* title = new QLabel("选择难度", this);
    title->setObjectName("pageTitle");
    title->setAlignment(Qt::AlignCenter);
    lay->addWidget(title);
    auto* row = new QHBoxLayout;
    left_ = new QPushButton("◀", this);
    left_->setObjectName("arrowButton");
    right_ = new QPushButton("▶", this);
    right_->setObjectName("arrowButton");
    for (auto* arrow : {left_, right_}) {
        QSizePolicy sp = arrow->sizePolicy();
        // A hidden arrow keeps its width, so the item does not shift sideways at the first or last
        // level.
        sp.setRetainSizeWhenHidden(true);
        arrow->setSizePolicy(sp);
    }
    holder_ = new QWidget(this);
    auto* holder_lay = new QVBoxLayout(holder_);
    holder_lay->setContentsMargins(0, 0, 0, 0);
    row->addWidget(left_);
    row->addWidget(holder_, 1);
    row->addWidget(right_);
    lay->addLayout(row, 1);
    back_ = new QPushButton("返回", this);
    back_->setObjectName("backButton");
    scaled_limit(back_, UiLimit::min_height, 48);
    lay->addWidget(back_);
    connect(left_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(right_, &QPushButton::clicked, this, [this] { step(+1); });
    connect(back_, &QPushButton::clicked, this, [this] { app_.session().apply(cmd::Leave{true}); });
    // Comes last because show_level() uses the holder and both arrows.
    show_level(1);
}

// Does nothing when the shown item has no record or the next number has none, so the current item
// stays. From level 3, a direction of -1 asks for level 2.
void DifficultyPage::step(int direction) {
    if (!item_ || !item_->record()) return;
    const std::int64_t level = item_->record()->level + direction;
    if (record_of(level)) show_level(level);
}

void DifficultyPage::show_level(std::int64_t level) {
    if (item_) {
        // Hidden at once so that the layout gives its room to the new item; the object itself is
        // deleted later, from the event loop.
        item_->hide();
        item_->deleteLater();
    }
    item_ = new DifficultyItem(app_, record_of(level), holder_);
    holder_->layout()->addWidget(item_);
    left_->setVisible(has_neighbour(level, -1));
    right_->setVisible(has_neighbour(level, +1));
}

}  // namespace fief::app
