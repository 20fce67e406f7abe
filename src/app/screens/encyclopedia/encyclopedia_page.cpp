/*
 * Builds the encyclopedia as one scrolling column and filters it in place. The constructor walks
 * the module families, statuses, difficulties and stages, opening a section for each group and
 * adding its rows below. sections_ ties a header to its rows, and search() uses it to show or hide
 * widgets without rebuilding them. Because rows are appended to the last entry of sections_,
 * section() must run before a row is added. Cards are made only for classes already met, so card()
 * returns null for the others.
 */
#include "app/screens/encyclopedia/encyclopedia_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app.h"
#include "app/scale/ui_scale.h"
#include "app/widgets/module_art.h"
#include "app/widgets/ui_text.h"
#include "core/game/services.h"
#include "core/meta/difficulty.h"
#include "core/modules/registry.h"
#include "core/util/format.h"

namespace fief::app {

namespace {

QString html_escape(const std::string& s) { return q(s).toHtmlEscaped(); }

QLabel* wrapped(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (name) l->setObjectName(name);
    return l;
}

// At most ten significant digits, without trailing zeros: 1.50 gives "1.5" and 120 gives "120".
// From 10^10 upwards the 'g' format switches to an exponent.
QString figure(double v) { return QString::number(v, 'g', 10); }

// A status icon beside its row, as tall as one and a half lines of the text.
class StatusIconLabel : public QWidget {
  public:
    // The name is also kept as a property, so the icon can be identified from outside this
    // file-local class.
    StatusIconLabel(std::string icon, QWidget* parent) : QWidget(parent), icon_(std::move(icon)) {
        setProperty("statusIconName", QString::fromStdString(icon_));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        // A square of 11/10 of the line height in whole pixels: a line of 20 gives 22.
        const int h = fontMetrics().height() * 11 / 10;
        return {h, h};
    }
    // Placed at the first line of the row it sits in, whose indent leaves it room.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* row = qobject_cast<QLabel*>(o);
        if (row && (e->type() == QEvent::Resize || e->type() == QEvent::FontChange ||
                    e->type() == QEvent::StyleChange || e->type() == QEvent::Show)) {
            // The font is copied first because sizeHint() measures this widget's own font. The
            // indent is the icon's width plus 6; with the icon starting 2 in from the margin, 4
            // pixels remain before the text.
            setFont(row->font());
            const QSize size = sizeHint();
            row->setIndent(size.width() + 6);
            const QMargins m = row->contentsMargins();
            const int line = row->fontMetrics().height();
            // Centred on the first line; the row's margins take the little it is taller.
            setGeometry(m.left() + 2, std::max(0, m.top() + (line - size.height()) / 2), size.width(),
                        size.height());
        }
        // The event is only observed; the row must still handle it itself.
        return false;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int side = std::min(width(), height());
        paint_status_icon(p, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side), icon_);
    }

  private:
    std::string icon_;
};

}  // namespace

// A row has the level, one cell per value and the description, so two columns make four cells.
// Nothing pads a short row: the values line up with the headings only if they follow `columns` in
// order and number. Texts are escaped, so a "<" in a description shows as a character.
QString codex_table_html(const CodexEntry& e) {
    QString h = "<table cellspacing='0' cellpadding='3' border='1' style='border-color:#c9a25a'><tr><th>等级</th>";
    for (const std::string& c : e.columns) h += "<th>" + html_escape(c) + "</th>";
    h += "<th>说明</th></tr>";
    for (const CodexLevel& l : e.levels) {
        h += QString("<tr><td align='center'>%1</td>").arg(l.level);
        for (const std::string& v : l.values) h += "<td align='center'>" + html_escape(v) + "</td>";
        h += "<td>" + html_escape(l.desc) + "</td></tr>";
    }
    return h + "</table>";
}

// Keeps its own copy of the entry, which search() and card() read later through entry(). The card
// starts folded, with the table hidden and the hint visible.
CodexCard::CodexCard(const CodexEntry& entry, QWidget* parent) : QWidget(parent), entry_(entry) {
    setObjectName("pageCard");
    setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 6, 8, 6);
    auto* head = new QHBoxLayout;
    auto* art = new QLabel(this);
    art->setObjectName("codexArt");
    scaled_fixed_size(art, 44, 44);
    art->setAlignment(Qt::AlignCenter);
    // The module is made only to get its tint and picture. When the registry yields none, the tile
    // is plain grey without a picture.
    ModulePtr m = module_registry().make(entry.class_name);
    const QColor tint = m ? family_tint(*m) : QColor(0x44, 0x44, 0x44);
    art->setStyleSheet(QString("background:%1; border-radius:8px; font-size:24px;").arg(tint.name()));
    art->setText(m ? module_picture(*m) : QString());
    head->addWidget(art);
    name_ = wrapped(q(format("%s <span style='color:#8a6a3a'>%s · %s</span>", entry.name, entry.type,
                             entry.max_level > 0 ? format("最高%s级", entry.max_level) : std::string("随波次升级"))),
                    this, "cardName");
    name_->setTextFormat(Qt::RichText);
    head->addWidget(name_, 1);
    lay->addLayout(head);
    // An entry without levels gives an empty line here, so front() is never called on an empty
    // list.
    std::string line = entry.levels.empty() ? std::string{} : entry.levels.front().desc;
    if (!entry.build_desc.empty()) line = format("%s（建造：%s）", line, entry.build_desc);
    lay->addWidget(wrapped(q(line), this));
    table_ = wrapped(codex_table_html(entry), this, "codexTable");
    table_->setTextFormat(Qt::RichText);
    table_->hide();
    lay->addWidget(table_);
    auto* hint = wrapped("点按查看各等级数值", this, "pageHint");
    lay->addWidget(hint);
    hint_ = hint;
    setCursor(Qt::PointingHandCursor);
}

// Asks isHidden() rather than isVisible(): the latter is false while the page itself is not on
// screen, and the constructor of the page expands a card before that.
bool CodexCard::expanded() const { return !table_->isHidden(); }

void CodexCard::set_expanded(bool on) {
    table_->setVisible(on);
    hint_->setVisible(!on);
}

void CodexCard::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) set_expanded(!expanded());
}

EncyclopediaPage::EncyclopediaPage(App& app, QWidget* parent, const std::string& focus)
    : PageFrame(app, parent, "encyclopediaPage", 460) {
    // Appended to the sheet already set, since setStyleSheet() replaces the whole sheet and the
    // earlier rules would be lost.
    setStyleSheet(styleSheet() + "#lockedRow { background: #d8ccb0; border: 2px dashed #9a8e74; border-radius: 10px; }"
                                 "#pagePanel #lockedRow { color: #6a5e48; }"
                                 "#codexSearch { background: #fffaf0; color: #2a1a05; border: 2px solid #c9a25a;"
                                 " border-radius: 8px; padding: 4px 8px; min-height: 26px; font-size: 14px; }");
    add_title("📖 图鉴");
    search_ = new QLineEdit(panel_);
    search_->setObjectName("codexSearch");
    search_->setPlaceholderText("搜索名称、类型或说明");
    search_->setClearButtonEnabled(true);
    body_->addWidget(search_);

    auto* jumps = new QGridLayout;
    jumps->setSpacing(4);
    body_->addLayout(jumps);

    area_ = new QScrollArea(panel_);
    area_->setObjectName("pageList");
    area_->setWidgetResizable(true);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(area_);
    lay_ = new QVBoxLayout(content);
    lay_->setContentsMargins(0, 0, 4, 0);
    lay_->setSpacing(6);
    // The content gets its layout before it is handed to the scroll area, as QScrollArea requires
    // for the content to be sized and shown properly.
    area_->setWidget(content);
    body_->addWidget(area_, 1);

    Services& s = app_.services();
    std::vector<std::pair<QString, QLabel*>> jump_targets;
    std::int64_t met = 0, all = 0;
    for (const CodexFamily& f : codex_families()) {
        // Skipped before section() is called, so an empty family gets neither a header nor a jump
        // button.
        if (f.entries.empty()) continue;
        QLabel* head = section(q(f.name), content);
        jump_targets.emplace_back(q(f.name), head);
        std::int64_t locked = 0;
        for (const CodexEntry& e : f.entries) {
            // Counted before the unlock test, so `all` covers met and locked classes alike, while
            // `met` counts just those that get a card.
            ++all;
            // What has never been met gives nothing away, not even its place in the list.
            if (!codex_unlocked(s.game, e.class_name)) {
                ++locked;
                continue;
            }
            ++met;
            auto* card = new CodexCard(e, content);
            lay_->addWidget(card);
            cards_.push_back(card);
            sections_.back().second.push_back(card);
        }
        if (locked > 0) {
            QString marks;
            // The marks stop at eight but the number does not: 12 locked classes show eight marks
            // and the figure 12.
            for (std::int64_t i = 0; i < std::min<std::int64_t>(locked, 8); ++i) marks += "❔";
            auto* row = wrapped(QString("%1 还有%2种尚未遇到：在一局游戏中遇到后解锁。").arg(marks).arg(locked), content,
                                "lockedRow");
            row->setAttribute(Qt::WA_StyledBackground);
            row->setContentsMargins(6, 4, 6, 4);
            lay_->addWidget(row);
            locked_rows_.push_back(row);
            sections_.back().second.push_back(row);
        }
    }

    QLabel* status_head = section("词条", content);
    jump_targets.emplace_back("词条", status_head);
    for (const CodexStatus& st : codex_statuses()) {
        add_info_row(q(format("<b>%s</b>（%s）：%s", st.name, st.bearer, st.meaning)), content);
        // add_info_row() has just appended the row, so back() is the one this icon belongs to.
        add_status_icon(info_rows_.back(), st.icon);
    }

    QLabel* diff_head = section("难度", content);
    jump_targets.emplace_back("难度", diff_head);
    for (const auto& [level, d] : s.item_manager.difficulty_dic) {
        if (!d) continue;
        QString text = q(format("<b style='color:#%s'>%s %s</b>", difficulty_name_color(level), level, d->name));
        for (const DifficultyLine& line : difficulty_desc_lines(*d)) {
            text += "<br>" + html_escape(line.label);
            text += QString(" <span style='color:#%1'>%2</span>").arg(q(line.color), html_escape(line.value));
        }
        add_info_row(text, content);
    }

    QLabel* stage_head = section("关卡", content);
    jump_targets.emplace_back("关卡", stage_head);
    for (const auto& b : s.item_manager.battles_arr) {
        if (!b) continue;
        std::string entries;
        // Name and count are joined directly, with the separator before all but the first: ("a",
        // 2) and ("b", 1) give "a2、b1".
        for (const auto& [name, count] : b->entry_arr) entries += format("%s%s%s", entries.empty() ? "" : "、", name, count);
        QString text = QString("<b>关卡%1</b>：战力 %2（每回合 +%3）· 💎%4 · 第%5回合起")
                           .arg(b->id)
                           .arg(figure(b->fixed_cp))
                           .arg(figure(b->add_cp))
                           .arg(b->gemstone_num)
                           .arg(b->appear_bout);
        if (!entries.empty()) text += "<br>词条：" + html_escape(entries);
        if (b->expansion_flag != 0) text += " · 🗺️击败后领地扩大";
        add_info_row(text, content);
    }
    // Takes up the spare height, so that a search leaving few rows keeps them together at the top.
    lay_->addStretch(1);

    // Quick jumps to each section, four to a row so that they fit a phone.
    int i = 0;
    for (const auto& [name, head] : jump_targets) {
        auto* b = page_button(name, "categoryButton", panel_);
        QLabel* target = head;
        connect(b, &QPushButton::clicked, this, [this, target] {
            // The header's position is read at the click, not when the button is made, because
            // searching and unfolding cards move it. The scroll bar limits the value to its own
            // range.
            area_->verticalScrollBar()->setValue(target->y());
        });
        // Filled row by row: the sixth button has i = 5 and lands in row 1, column 1.
        jumps->addWidget(b, i / 4, i % 4);
        ++i;
    }
    // Inserted near the top only now, because the two counts are known only after the families
    // have been walked.
    body_->insertWidget(1, wrapped(q(format("已遇到 %s/%s", met, all)), panel_, "pageHint"));

    close_ = page_button("关闭", "closeButton", panel_);
    body_->addWidget(close_);
    connect(close_, &QPushButton::clicked, this, &EncyclopediaPage::close_page);
    connect(search_, &QLineEdit::textChanged, this, &EncyclopediaPage::search);

    // An unmet class has no card, so the page then simply opens at the top. The card is unfolded
    // before the scroll is queued, so the scroll sees its full height.
    if (CodexCard* c = card(focus)) {
        c->set_expanded(true);
        // Scrolled to once the layout has placed the card.
        QMetaObject::invokeMethod(
            this, [this, c] { area_->ensureWidgetVisible(c, 0, 0); }, Qt::QueuedConnection);
    }
}

// Opens a new group: rows added from here on belong to this header until the next call.
QLabel* EncyclopediaPage::section(const QString& title, QWidget* content) {
    auto* l = new QLabel(title, content);
    l->setObjectName("pageTitle");
    lay_->addWidget(l);
    sections_.push_back({l, {}});
    return l;
}

void EncyclopediaPage::add_info_row(const QString& html, QWidget* content) {
    auto* l = wrapped(html, content, "pageCard");
    l->setTextFormat(Qt::RichText);
    l->setAttribute(Qt::WA_StyledBackground);
    l->setContentsMargins(6, 4, 6, 4);
    lay_->addWidget(l);
    info_rows_.push_back(l);
    sections_.back().second.push_back(l);
}

void EncyclopediaPage::add_status_icon(QWidget* row_widget, const std::string& icon) {
    auto* row = qobject_cast<QLabel*>(row_widget);
    if (!row) return;
    // The icon as the cells draw it, at the row's first line; the text is indented past it.
    // No layout: a layout would take over the label's height for its wrapped text.
    auto* pic = new StatusIconLabel(icon, row);
    pic->setObjectName("statusIcon");
    row->setIndent(pic->sizeHint().width() + 6);
    row->installEventFilter(pic);
}

CodexCard* EncyclopediaPage::card(const std::string& class_name) const {
    for (CodexCard* c : cards_)
        if (c->entry().class_name == class_name) return c;
    return nullptr;
}

// An empty or blank query shows the rows again. Otherwise a card is judged by codex_matches() and
// an info row by whether its label text contains the trimmed query, with case respected.
void EncyclopediaPage::search(const QString& text) {
    const std::string query = text.trimmed().toStdString();
    for (auto& [head, rows] : sections_) {
        bool any = false;
        for (QWidget* w : rows) {
            bool show = true;
            if (auto* c = qobject_cast<CodexCard*>(w)) {
                // Locked rows are labels too, so they must be tested before the general label
                // case. They disappear during a search, whatever was typed.
                show = query.empty() || codex_matches(c->entry(), query);
            } else if (std::find(locked_rows_.begin(), locked_rows_.end(), w) != locked_rows_.end()) {
                show = query.empty();
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                show = query.empty() || l->text().contains(text.trimmed());
            }
            w->setVisible(show);
            // Collected from `show` and not from isVisible(), which would also depend on whether
            // the page is on screen.
            any = any || show;
        }
        head->setVisible(any);
    }
}

void EncyclopediaPage::resizeEvent(QResizeEvent* e) {
    // The sizes set below come after the base class has done its own work. Where ui_px(n) equals
    // n, a page of 360 × 640 gets a list of max(200, 340) = 340 high and a panel of max(240,
    // min(640, 340)) = 340 wide; at a height of 450 the list stays at its minimum of 200.
    PageFrame::resizeEvent(e);
    area_->setFixedHeight(std::max(ui_px(200), height() - ui_px(300)));
    panel_->setFixedWidth(std::max(ui_px(240), std::min(ui_px(640), width() - 20)));
}

}  // namespace fief::app
