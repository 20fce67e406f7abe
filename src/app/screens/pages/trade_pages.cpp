// The order screen, the shop screen of either shop, and the bounty screen.
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/scale/ui_scale.h"
#include "app/screens/pages/pages.h"
#include "app/widgets/ui_text.h"
#include "core/game/services.h"
#include "core/trade/trade.h"
#include "core/turn/main_controller.h"
#include "core/util/format.h"

namespace fief::app::pages {

namespace {

// How a session command names the page's shop.
cmd::ShopKind shop_kind(const Shop& shop) {
    // Any number other than the bounty shop's counts as the gold shop, the same split that
    // shop_named makes when the page is opened.
    return shop.no == money_reward_shop_no ? cmd::ShopKind::bounty : cmd::ShopKind::gold;
}

// A scrolling column of cards inside a page's panel.
QVBoxLayout* card_column(QWidget* panel, QVBoxLayout* body, int min_height) {
    // Returns the inner column, whose last item is a stretch. Callers insert cards at count() - 1
    // to stay above it, and use the column's parentWidget() as the cards' parent.
    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName("pageList");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scaled_limit(scroll, UiLimit::min_height, min_height);
    auto* box = new QWidget(scroll);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 4, 0);
    col->setSpacing(6);
    col->addStretch(1);
    scroll->setWidget(box);
    body->addWidget(scroll, 1);
    return col;
}

QWidget* new_card(QWidget* parent) {
    auto* card = new QWidget(parent);
    card->setObjectName("pageCard");
    card->setAttribute(Qt::WA_StyledBackground);
    return card;
}

// Lists the column's widgets that were not explicitly hidden. Stretch items have no widget and are
// passed over. isHidden(), unlike isVisible(), also gives the right answer while the page itself
// has not been shown yet.
std::vector<QWidget*> visible_cards(QVBoxLayout* col) {
    std::vector<QWidget*> out;
    for (int i = 0; i < col->count(); ++i)
        if (QWidget* w = col->itemAt(i)->widget(); w && !w->isHidden()) out.push_back(w);
    return out;
}

// Hiding takes the card out of visible_cards at once, while deletion waits for the event loop,
// because the call can come from a click on the card's own button.
void remove_card(QWidget* card) {
    card->hide();
    card->deleteLater();
}

// A goods card: a press anywhere on it but its price button shows the goods' details.
class PressCard : public QWidget {
  public:
    PressCard(QWidget* parent, std::function<void()> on_press)
        : QWidget(parent), on_press_(std::move(on_press)) {
        setObjectName("pageCard");
        setAttribute(Qt::WA_StyledBackground);
        setCursor(Qt::PointingHandCursor);
    }

  protected:
    // An enabled price button accepts its own press, so buying does not open the details as well.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && on_press_) on_press_();
    }

  private:
    std::function<void()> on_press_;
};

QLabel* hint_label(const QString& text, QWidget* parent) {
    auto* hint = new QLabel(text, parent);
    hint->setObjectName("pageHint");
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    return hint;
}
}  // namespace

// ---- orders ----

OrderPage::OrderPage(App& app, QWidget* parent) : PageFrame(app, parent, "orderPage") {
    // Applied before the title and the order list are read, so both show the state the command
    // leaves.
    app_.session().apply(cmd::Orders{});
    title_ = add_title(q(order_page_title()));
    auto* intro =
        new QLabel("把棋盘上的成箱商品交给商会，换取金币与经验。工坊可以把粮食、木材、石头装箱。", panel_);
    intro->setWordWrap(true);
    body_->addWidget(intro);
    cards_ = card_column(panel_, body_, 380);
    GameMainData* run = current_run();
    if (run) {
        // Taken once, so each order on the page is checked against the same count.
        const OrderCensus census = take_order_census();
        for (const OrderPtr& order : run->order_arr) {
            if (!order) continue;
            QWidget* card = new_card(cards_->parentWidget());
            auto* cl = new QHBoxLayout(card);
            auto* texts = new QVBoxLayout;
            auto* name = new QLabel(q(order->task_name), card);
            name->setObjectName("cardName");
            texts->addWidget(name);
            // A single need ends in a line break; the card has no use for the empty line.
            auto* needs = new QLabel(q(order_needs_text(*order)).trimmed(), card);
            texts->addWidget(needs);
            auto* rewards = new QLabel(q(order_rewards_text(*order)), card);
            rewards->setObjectName("cardCost");
            texts->addWidget(rewards);
            cl->addLayout(texts, 1);
            auto* deliver = page_button("交付", "deliverButton", card);
            deliver->setEnabled(order_fulfilled(*order, census));
            cl->addWidget(deliver);
            // The click handler holds the order weakly, so an open page does not keep alive an
            // order the run has dropped.
            std::weak_ptr<Order> weak = order;
            connect(deliver, &QPushButton::clicked, this, [this, card, weak] {
                GameMainData* r = current_run();
                OrderPtr o = weak.lock();
                if (!r || !o) return;
                // The order is looked up again at click time, since its position may have changed
                // since the card was made. An order that is no longer listed does nothing.
                const auto it = std::find(r->order_arr.begin(), r->order_arr.end(), o);
                if (it == r->order_arr.end()) return;
                // The command counts from 1: an order found at offset 0 is sent as 1, one at
                // offset 2 as 3. The card goes only when the delivery succeeds.
                if (app_.session().apply(cmd::Deliver{it - r->order_arr.begin() + 1}).ok) remove_card(card);
            });
            cards_->insertWidget(cards_->count() - 1, card);
        }
    }
    // Covers a missing run, an empty list and a list of null entries alike, since none of them
    // produces a card.
    if (visible_cards(cards_).empty())
        cards_->insertWidget(0, new QLabel("当前没有订单。", cards_->parentWidget()));
    body_->addWidget(hint_label("按钮可用时即可交付 · 长按商会打开金币商店 · 点击空白处关闭", panel_));
}

std::vector<QWidget*> OrderPage::cards() const {
    std::vector<QWidget*> out;
    // The object name test leaves out the "no orders" label, which shares the column with the
    // cards.
    for (QWidget* w : visible_cards(cards_))
        if (w->objectName() == "pageCard") out.push_back(w);
    return out;
}

QPushButton* OrderPage::deliver_button(QWidget* card) const {
    // Finds the button by the object name it was given in the constructor; a null card gives null.
    return card ? card->findChild<QPushButton*>("deliverButton") : nullptr;
}

// ---- shops ----

ShopPage::ShopPage(App& app, QWidget* parent, std::shared_ptr<Shop> shop)
    : PageFrame(app, parent, "shopPage"), shop_(std::move(shop)) {
    auto* head = new QHBoxLayout;
    back_ = page_button("◀ 返回", "backButton", panel_);
    head->addWidget(back_);
    title_ = new QLabel(shop_ ? q(shop_title(*shop_)) : QString("商店"), panel_);
    title_->setObjectName("pageTitle");
    title_->setAlignment(Qt::AlignCenter);
    head->addWidget(title_, 1);
    help_ = page_button("❓", "helpButton", panel_);
    head->addWidget(help_);
    body_->addLayout(head);
    connect(back_, &QPushButton::clicked, this, [this] { close_page(); });
    connect(help_, &QPushButton::clicked, this, [this] {
        if (shop_) app_.services().game.show_message_box(shop_help_text(*shop_), "");
    });

    auto* info = new QHBoxLayout;
    currency_ = new QLabel(shop_ ? q(shop_currency_text(*shop_)) : QString(), panel_);
    currency_->setObjectName("bigValue");
    countdown_ = new QLabel(shop_ ? q(shop_countdown_text(*shop_)) : QString(), panel_);
    info->addWidget(currency_, 1);
    info->addWidget(countdown_);
    body_->addLayout(info);

    card_box_ = new QWidget(panel_);
    scaled_limit(card_box_, UiLimit::min_height, 300);
    // Passing the box installs the layout on it; rebuild_cards fetches it back through
    // card_box_->layout() and relies on its being a QVBoxLayout.
    new QVBoxLayout(card_box_);
    body_->addWidget(card_box_, 1);

    detail_ = new PressLabel({}, panel_);
    detail_->setObjectName("descBox");
    detail_->setWordWrap(true);
    detail_->set_on_press([this] { detail_->hide(); });
    // The panel is centred: a box that came and went would move every card under the finger.
    // It keeps its place, room for three lines, while hidden.
    detail_->ensurePolished();
    // Measured after polishing, so the style sheet's font counts. A line spacing of 20 gives 3 *
    // 20 + 16 = 76; the 16 equals the style's 8 px padding above and below.
    detail_->setMinimumHeight(detail_->fontMetrics().lineSpacing() * 3 + 16);
    QSizePolicy keep = detail_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    detail_->setSizePolicy(keep);
    detail_->hide();
    body_->addWidget(detail_);

    refresh_ = page_button({}, "refreshButton", panel_);
    scaled_limit(refresh_, UiLimit::min_height, 44);
    body_->addWidget(refresh_);
    // A refused refresh returns early and leaves the cards and the currency line as they were.
    connect(refresh_, &QPushButton::clicked, this, [this] {
        if (!shop_ || !app_.session().apply(cmd::Refresh{shop_kind(*shop_)}).ok) return;
        // The fee was paid: the currency line shows what is left.
        currency_->setText(q(shop_currency_text(*shop_)));
        rebuild_cards();
    });
    body_->addWidget(hint_label("点击商品名称查看效果 · 点击空白处关闭", panel_));
    // Must come after refresh_ is created, because rebuild_cards also sets that button's text.
    rebuild_cards();
}

// Empties the card box and fills it from the shop's current goods. It runs once on opening and
// again after each successful refresh.
void ShopPage::rebuild_cards() {
    auto* col = static_cast<QVBoxLayout*>(card_box_->layout());
    // takeAt hands the item over to the caller, so it is deleted here. Its widget belongs to the
    // box and is removed separately; the closing stretch has none.
    while (QLayoutItem* item = col->takeAt(0)) {
        if (QWidget* w = item->widget()) remove_card(w);
        delete item;
    }
    // The old cards are about to be deleted, so pointers into them must not stay in these lists.
    names_.clear();
    prices_.clear();
    if (!shop_) return;
    refresh_->setText(q(shop_refresh_text(*shop_)));
    for (std::size_t i = 0; i < shop_->now_shop_data_list.size(); ++i) {
        const ShopDataPtr goods = shop_->now_shop_data_list[i];
        // An empty slot gets no card, so a position in names_ or prices_ can be lower than the
        // slot index i.
        if (!goods) continue;
        auto show_detail = [this, goods] {
            detail_->setText(q(shop_detail_text(*goods)));
            detail_->show();
        };
        QWidget* card = new PressCard(card_box_, show_detail);
        auto* cl = new QHBoxLayout(card);
        // The name takes presses itself, so it needs the same handler as the card around it.
        auto* name = new PressLabel(q(goods->data_name), card, show_detail);
        name->setObjectName(goods->rarity == 1 ? "goldName" : "cardName");
        if (goods->rarity == 1) {
            // Gold lettering needs a dark card to be read.
            card->setStyleSheet("#pageCard { background: #4a2c08; border-color: #FFD700; }");
            // A widget's own style sheet wins over the one set on the page, so this replaces the
            // darker gold the page gives to goldName.
            name->setStyleSheet("color: #FFD700; font-size: 16px; font-weight: bold;");
        }
        cl->addWidget(name, 1);
        auto* price = page_button({}, "priceButton", card);
        scaled_limit(price, UiLimit::min_width, 110);
        // Captures by value, so the click handler can call it long after this loop has ended. It
        // reads buy_num anew each time.
        auto show_state = [price, goods] {
            const bool sold = goods->buy_num > 0;
            price->setText(sold ? QString("已售完") : q(shop_price_text(*goods)));
            price->setEnabled(!sold);
        };
        show_state();
        // Buys only if slot i still holds the very goods this card shows; a slot that has been
        // restocked or is gone is left alone.
        connect(price, &QPushButton::clicked, this, [this, i, goods, show_state] {
            if (!shop_ || i >= shop_->now_shop_data_list.size() || shop_->now_shop_data_list[i] != goods)
                return;
            // Slots count from 1 in the command, so i = 0 is sent as 1. Empty slots are included
            // in the count.
            if (!app_.session().apply(cmd::Buy{shop_kind(*shop_), static_cast<std::int64_t>(i) + 1}).ok) return;
            // Reads the purchase back from the goods, which turns the button to sold out and
            // disables it once buy_num is above 0.
            show_state();
            currency_->setText(q(shop_currency_text(*shop_)));
        });
        cl->addWidget(price);
        col->addWidget(card);
        names_.push_back(name);
        prices_.push_back(price);
    }
    // The clearing loop removed the previous stretch as well, so each rebuild adds one to keep the
    // cards at the top.
    col->addStretch(1);
}

// ---- bounties ----

BountyPage::BountyPage(App& app, QWidget* parent) : PageFrame(app, parent, "bountyPage") {
    // As on the order page, the command runs before the title and the list are read.
    app_.session().apply(cmd::Bounties{});
    title_ = add_title(q(money_reward_page_title()));
    auto* intro =
        new QLabel("接受悬赏会召唤悬赏敌人，击败它们获得工会点，可在冒险工会长按打开的商店中使用。", panel_);
    intro->setWordWrap(true);
    body_->addWidget(intro);
    cards_ = card_column(panel_, body_, 380);
    if (GameMainData* run = current_run()) {
        for (const MoneyRewardPtr& bounty : run->money_reward_arr) {
            if (!bounty) continue;
            QWidget* card = new_card(cards_->parentWidget());
            auto* cl = new QHBoxLayout(card);
            auto* texts = new QVBoxLayout;
            auto* name = new QLabel(q(bounty->money_reward_name), card);
            name->setObjectName("cardName");
            texts->addWidget(name);
            texts->addWidget(new QLabel(q(money_reward_level_text(*bounty)), card));
            cl->addLayout(texts, 1);
            auto* points = new QLabel(q(money_reward_points_text(*bounty)), card);
            points->setObjectName("cardCost");
            points->setAlignment(Qt::AlignCenter);
            cl->addWidget(points);
            auto* accept = page_button("接受", "acceptButton", card);
            cl->addWidget(accept);
            // Held weakly for the same reason as an order: the run decides how long the bounty
            // lives.
            std::weak_ptr<MoneyReward> weak = bounty;
            connect(accept, &QPushButton::clicked, this, [this, card, weak] {
                GameMainData* r = current_run();
                MoneyRewardPtr b = weak.lock();
                if (!r || !b) return;
                // Searches by pointer identity at click time, so a bounty that moved in the list
                // is still sent with its current place.
                const auto it = std::find(r->money_reward_arr.begin(), r->money_reward_arr.end(), b);
                if (it == r->money_reward_arr.end()) return;
                // Sends the place counted from 1, so offset 1 becomes 2, and keeps the card if the
                // command is refused.
                if (app_.session().apply(cmd::Accept{it - r->money_reward_arr.begin() + 1}).ok) remove_card(card);
            });
            cards_->insertWidget(cards_->count() - 1, card);
        }
    }
    // The label goes to index 0, ahead of the stretch, when no bounty produced a card.
    if (visible_cards(cards_).empty())
        cards_->insertWidget(0, new QLabel("当前没有悬赏。", cards_->parentWidget()));
    body_->addWidget(hint_label("长按冒险工会打开悬赏商店 · 点击空白处关闭", panel_));
}

std::vector<QWidget*> BountyPage::cards() const {
    std::vector<QWidget*> out;
    // Accepted cards are already hidden and the "no bounties" label has another name, so neither
    // is returned.
    for (QWidget* w : visible_cards(cards_))
        if (w->objectName() == "pageCard") out.push_back(w);
    return out;
}

QPushButton* BountyPage::accept_button(QWidget* card) const {
    return card ? card->findChild<QPushButton*>("acceptButton") : nullptr;
}

}  // namespace fief::app::pages
