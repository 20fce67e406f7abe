/*
 * Draws the upgrade screen from state that the session keeps, and turns button presses into
 * session commands. The constructor builds the widgets, opens a visit in the session and calls
 * refresh, which rebuilds the strip of cards and then the pick panel. Most commands are followed
 * by another refresh, so the widgets hold no upgrade state of their own. The strip's grid is
 * computed from the space it has and checked again after a resize. Destroying the screen closes
 * its visit.
 */
#include "app/screens/intensify_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app.h"
#include "app/scale/ui_scale.h"
#include "app/widgets/ui_text.h"

namespace fief::app {

// The upgrade is read here and not kept, so a card does not follow later changes; refresh makes
// new cards instead. Both marks are created for every card and hidden when they do not apply.
IntensifyItem::IntensifyItem(const Intensify& up, QWidget* parent) : QFrame(parent) {
    setObjectName(up.big_prize_flag ? "intensifyPrize" : "intensifyItem");
    setFixedSize(ui_px(96), ui_px(IntensifyScreen::kItemHeight));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    prize_ = new QLabel("🌟 大奖", this);
    prize_->setObjectName("prizeMark");
    prize_->setAlignment(Qt::AlignCenter);
    prize_->setVisible(up.big_prize_flag);
    label_ = new QLabel(q(up.label()), this);
    label_->setObjectName("intensifyLabel");
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    owned_ = new QLabel("✅ 已拥有", this);
    owned_->setObjectName("ownedMark");
    owned_->setAlignment(Qt::AlignCenter);
    owned_->setVisible(up.get_flag);
    lay->addWidget(prize_);
    lay->addWidget(label_, 1);
    lay->addWidget(owned_);
    // The labels let the mouse through, so a press on the text lands on the card itself.
    for (QLabel* l : {prize_, label_, owned_}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString IntensifyItem::label() const {
    return label_->text();
}
bool IntensifyItem::owned_mark() const {
    // isHidden tells what the constructor set, even while the screen around the card is not shown;
    // isVisible would be false then.
    return !owned_->isHidden();
}
bool IntensifyItem::prize_mark() const {
    return !prize_->isHidden();
}

void IntensifyItem::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

void IntensifyItem::mouseReleaseEvent(QMouseEvent* e) {
    // The release comes here even when the pointer has left the card, so the position is checked:
    // sliding off before letting go cancels the choice. Cards in the strip have no on_release and
    // ignore the release.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && on_release) on_release();
}

IntensifyScreen::IntensifyScreen(App& app, QWidget* parent) : DimLayer(parent), app_(app) {
    setObjectName("intensifyScreen");
    panel_ = new QWidget(this);
    panel_->setObjectName("settingsPanel");
    panel_->setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 24, 12, 24);
    outer->addWidget(panel_);
    auto* lay = new QVBoxLayout(panel_);
    // The panel covers nearly the whole window, so the background press that
    // closes the screen is hard to find: the close button says it.
    auto* title_row = new QHBoxLayout;
    auto* title = new QLabel("💎 强化", panel_);
    title->setObjectName("pageTitle");
    title->setAlignment(Qt::AlignCenter);
    close_ = page_button("✕", "closeButton", panel_);
    // An empty space as wide as the close button on the other side keeps the title in the middle.
    title_row->addSpacing(close_->sizeHint().width());
    title_row->addWidget(title, 1);
    title_row->addWidget(close_);
    lay->addLayout(title_row);

    auto* head = new QHBoxLayout;
    left_ = page_button("◀", "arrowButton", panel_);
    right_ = page_button("▶", "arrowButton", panel_);
    pack_name_ = new QLabel(panel_);
    pack_name_->setObjectName("packName");
    pack_name_->setAlignment(Qt::AlignCenter);
    head->addWidget(left_);
    head->addWidget(pack_name_, 1);
    head->addWidget(right_);
    lay->addLayout(head);

    strip_ = new QScrollArea(panel_);
    strip_->setObjectName("intensifyStrip");
    strip_->setWidgetResizable(true);
    strip_->setFrameShape(QFrame::NoFrame);
    strip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A drag scrolls the strip sideways; a bar would only take a card row's room.
    strip_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip_body_ = new QWidget(strip_);
    strip_body_->setObjectName("stripBody");
    auto* strip_grid_lay = new QGridLayout(strip_body_);
    strip_grid_lay->setContentsMargins(0, 0, 0, 0);
    strip_grid_lay->setSpacing(kItemGap);
    strip_->setWidget(strip_body_);
    strip_->viewport()->installEventFilter(this);
    lay->addWidget(strip_, 1);

    gems_ = new QLabel(panel_);
    gems_->setObjectName("gemLine");
    gems_->setAlignment(Qt::AlignCenter);
    lay->addWidget(gems_);
    auto* row = new QHBoxLayout;
    video_ = page_button("📺 看广告得宝石", "videoButton", panel_);
    draw_ = page_button("🎲 抽取", "drawButton", panel_);
    scaled_limit(draw_, UiLimit::min_height, 48);
    row->addWidget(video_);
    row->addWidget(draw_, 1);
    lay->addLayout(row);

    // The pick layer is a child of the screen but not in its layout, since it has to cover the
    // panel. show_pick gives it its size.
    pick_ = new DimLayer(this);
    pick_->setObjectName("pickPanel");
    auto* pick_lay = new QVBoxLayout(pick_);
    // A dark card of its own, so the offers do not blend into the strip below.
    auto* pick_card = new QWidget(pick_);
    pick_card->setObjectName("pickCard");
    pick_card->setAttribute(Qt::WA_StyledBackground);
    auto* card_lay = new QVBoxLayout(pick_card);
    card_lay->setContentsMargins(16, 12, 16, 16);
    auto* pick_title = new QLabel("选择一项强化", pick_card);
    pick_title->setObjectName("pickTitle");
    pick_title->setAlignment(Qt::AlignCenter);
    pick_body_ = new QWidget(pick_card);
    // The layout belongs to pick_body_, and show_pick fetches it from there.
    new QGridLayout(pick_body_);
    card_lay->addWidget(pick_title);
    card_lay->addWidget(pick_body_, 0, Qt::AlignHCenter);
    pick_lay->addStretch(1);
    pick_lay->addWidget(pick_card, 0, Qt::AlignHCenter);
    pick_lay->addStretch(1);
    pick_->hide();

    connect(left_, &QPushButton::clicked, this, [this] {
        app_.session().apply(cmd::Intensify{cmd::IntensifyAct::previous});
        refresh();
    });
    connect(right_, &QPushButton::clicked, this, [this] {
        app_.session().apply(cmd::Intensify{cmd::IntensifyAct::next});
        refresh();
    });
    connect(draw_, &QPushButton::clicked, this, [this] {
        app_.session().apply(cmd::Intensify{cmd::IntensifyAct::draw});
        refresh();
    });
    // No refresh follows this command: the screen is redrawn when the ads' delivered signal fires.
    connect(video_, &QPushButton::clicked, this,
            [this] { app_.session().apply(cmd::Intensify{cmd::IntensifyAct::video}); });
    connect(close_, &QPushButton::clicked, this, [this] {
        // Hiding takes the screen away at once. The deletion waits for the event loop, because the
        // button whose click is being handled is a child of the screen.
        hide();
        deleteLater();
    });
    app_.ads().delivered.connect(token_, [this] { refresh(); });
    // Every visit starts afresh on pack 1.
    app_.session().apply(cmd::Intensify{cmd::IntensifyAct::open});
    // Kept to recognise this visit again in the destructor, so it must be read after the open
    // command.
    visit_ = app_.session().open_intensify();
    refresh();
}

IntensifyScreen::~IntensifyScreen() {
    // However the screen was closed, its visit ends with it (unless a newer screen opened another).
    if (visit_ && app_.session().open_intensify() == visit_)
        app_.session().apply(cmd::Intensify{cmd::IntensifyAct::close});
}

IntensifyPage& IntensifyScreen::core() const {
    return app_.session().intensify();
}

// Rebuilds all that can change from the session's state, and so may be called at any time. Without
// a current pack the name is blank and the strip stays empty.
void IntensifyScreen::refresh() {
    const IntensifyPage& page = core();
    const auto& pack = page.pack();
    pack_name_->setText(pack ? q(pack->expansion_name) : QString());
    gems_->setText(q(page.gemstone_line()));
    video_->setVisible(page.video_button_visible);
    for (auto* i : items_) i->deleteLater();
    items_.clear();
    auto* grid = static_cast<QGridLayout*>(strip_body_->layout());
    grid->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Remembered so that resizeEvent can tell whether the cards still fit the strip.
    grid_ = current_grid();
    if (pack) {
        int n = 0;
        // Columns that run sideways: the strip scrolls horizontally, a whole column at a time in view.
        for (const auto& up : pack->intensify_arr) {
            auto* item = new IntensifyItem(*up, strip_body_);
            item->setFixedSize(grid_.item_width, grid_.item_height);
            // Cards fill a column from top to bottom before the next one starts. With three rows,
            // the card with n = 4 goes to row 1, column 1, both counted from 0.
            grid->addWidget(item, n % grid_.rows, n / grid_.rows);
            items_.push_back(item);
            ++n;
        }
    }
    show_pick();
}

IntensifyScreen::StripGrid IntensifyScreen::strip_grid(QSize viewport) {
    StripGrid g{};
    // A viewport that is not laid out yet, or is very small, counts as large enough for one card,
    // so no size below can come out zero or negative.
    const int w = std::max(viewport.width(), kItemMinWidth);
    const int h = std::max(viewport.height(), kItemMinHeight);
    // A row of n cards has n - 1 gaps, so one gap is added to the width before dividing. A width
    // of 400 gives 408 / 96 = 4 columns, and each card is (400 - 24) / 4 = 94 wide.
    g.columns = std::max(1, (w + kItemGap) / (kItemMinWidth + kItemGap));
    g.item_width = (w - (g.columns - 1) * kItemGap) / g.columns;
    // A height of 330 gives 338 / 104 = 3 rows of (330 - 16) / 3 = 104 each. A height of 1000
    // would hold 9 rows but is limited to 6.
    g.rows = std::clamp((h + kItemGap) / (kItemMinHeight + kItemGap), 1, 6);
    // Taller cards than the texts need look empty: the rest of the height is shared out as margins.
    g.item_height = std::min((h - (g.rows - 1) * kItemGap) / g.rows, ui_px(kItemHeight + 24));
    return g;
}

IntensifyScreen::StripGrid IntensifyScreen::current_grid() const {
    return strip_grid(strip_->viewport()->size());
}

void IntensifyScreen::resizeEvent(QResizeEvent* e) {
    DimLayer::resizeEvent(e);
    // The strip's size is known only once laid out: fill it with as many cards as fit.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Rebuilding only when the grid differs keeps small size changes cheap. The queued
            // call has the screen as its context, so it is dropped if the screen is destroyed
            // first.
            if (current_grid() != grid_) refresh();
        },
        Qt::QueuedConnection);
}

void IntensifyScreen::show_pick() {
    // The card whose on_release led here is still running its handler, so deletion has to wait for
    // the event loop.
    for (auto* i : pick_items_) i->deleteLater();
    pick_items_.clear();
    const IntensifyPage& page = core();
    pick_->setVisible(page.pick_panel_open);
    if (!page.pick_panel_open) return;
    // Covers the whole screen and goes on top, so the offers lie over the strip.
    pick_->setGeometry(rect());
    pick_->raise();
    auto* grid = static_cast<QGridLayout*>(pick_body_->layout());
    for (std::size_t i = 0; i < page.pick_list.size(); ++i) {
        auto* item = new IntensifyItem(*page.pick_list[i], pick_body_);
        item->on_release = [this, i] {
            // The command counts offers from 1: the first card, i = 0, sends 1.
            app_.session().apply(cmd::Intensify{cmd::IntensifyAct::choose, static_cast<std::int64_t>(i) + 1});
            refresh();
        };
        // Two offers to a row: i = 3 lands in the second row, second column.
        grid->addWidget(item, static_cast<int>(i / 2), static_cast<int>(i % 2));
        pick_items_.push_back(item);
    }
}

void IntensifyScreen::mousePressEvent(QMouseEvent* e) {
    // While offers are open, a press beside them must not close the screen; one of them has to be
    // chosen first.
    if (pick_->isVisible()) return;
    if (!panel_->geometry().contains(e->position().toPoint())) {
        hide();
        deleteLater();
    }
}

// Watches the strip's viewport to turn a sideways drag into scrolling. It returns false in every
// case, so the viewport still gets its events.
bool IntensifyScreen::eventFilter(QObject* watched, QEvent* e) {
    if (watched != strip_->viewport()) return false;
    auto* bar = strip_->horizontalScrollBar();
    if (e->type() == QEvent::MouseButtonPress) {
        // The start position and the scroll value of that moment are kept together, and each move
        // is measured from them, so rounding does not add up over a long drag.
        drag_x_ = static_cast<int>(static_cast<QMouseEvent*>(e)->position().x());
        drag_scroll_ = bar->value();
    } else if (e->type() == QEvent::MouseMove && drag_x_ >= 0) {
        const int dx = static_cast<int>(static_cast<QMouseEvent*>(e)->position().x()) - drag_x_;
        // The strip moves one and a half times as far as the pointer: 40 pixels to the left scroll
        // it on by 60. The scroll bar limits the value at both ends.
        bar->setValue(drag_scroll_ - dx * 3 / 2);
    } else if (e->type() == QEvent::MouseButtonRelease) {
        // -1 means that no drag is under way, and moves are ignored until the next press.
        drag_x_ = -1;
    }
    return false;
}

}  // namespace fief::app
