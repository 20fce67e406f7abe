/*
 * Builds the layers that stand over a window: a short notice, a message box and a question. Each
 * constructor makes its children, sizes the layer, then shows and raises it, so creating one is
 * enough to display it. Closing hides the layer at once and leaves the deletion to the event loop,
 * so they must be created with new. The two dimmed overlays place their panel on every resize,
 * while the notice looks for open panels and other notices when it is created.
 */
#include "app/platform/overlays.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/style/display.h"

namespace fief::app {

namespace {
// Centres a panel in its overlay, at most `max_w` wide.
void centre(QWidget* overlay, QWidget* panel, int max_w) {
    const int w = std::min(overlay->width() - ui_px(32), ui_px(max_w));
    panel->setFixedWidth(w);
    panel->adjustSize();
    // Read after the width is fixed, because wrapped text gets its height from its width. In an
    // overlay 600 high the panel gets at most 552, which leaves 24 above and below.
    const int h = std::min(panel->sizeHint().height(), overlay->height() - 48);
    panel->setGeometry((overlay->width() - w) / 2, (overlay->height() - h) / 2, w, h);
}
// The panel of the topmost open page or overlay (its largest child), in window coordinates.
QRect open_panel(QWidget* window) {
    // Qt keeps sibling widgets in stacking order and raise() moves one to the end, so walking
    // backwards meets the topmost layer first.
    const QObjectList kids = window->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* layer = qobject_cast<DimLayer*>(*it);
        if (!layer || !layer->isVisible()) continue;
        QRect best;
        for (auto* c : layer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible() && c->width() * c->height() > best.width() * best.height())
                best = c->geometry();
        // A child's geometry is relative to its layer; the layer's position turns it into window
        // coordinates.
        return best.translated(layer->pos());
    }
    // An empty rectangle tells the caller that no layer is open.
    return {};
}
}  // namespace

void DimLayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 150));
}

ErrorBox::ErrorBox(QWidget* window, const QString& text) : QFrame(window) {
    setObjectName("errorBox");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 12, 18, 12);
    label_ = new QLabel(text, this);
    label_->setObjectName("errorText");
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    lay->addWidget(label_);
    const int w = std::min(window->width() - ui_px(40), ui_px(320));
    // The width must be fixed before adjustSize, which then finds the height of the wrapped text.
    setFixedWidth(w);
    adjustSize();
    // Notices that stand at once are stacked, the newest below the others.
    int below = 0;
    // Dismissed notices that still await deletion are hidden and take no place. A notice at 100
    // with height 40 has its bottom at 139, so the next one starts no higher than 145.
    for (auto* other : window->findChildren<ErrorBox*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->isVisible()) below = std::max(below, other->geometry().bottom() + 6);
    // Over an open page the notice stands beside the page's panel, not on it: it must not hide
    // the line it is about (the knowledge a draw lacks, the stores a build lacks).
    int y = window->height() / 3 - height() / 2;
    // In a window 600 high, a notice 40 high starts at 180. A panel ending at 400 moves it to 408;
    // one ending at 570 leaves no room below, so it goes above if the panel's top is at least 48.
    // If neither side has room, 180 stands.
    if (const QRect panel = open_panel(window); !panel.isEmpty()) {
        if (panel.bottom() + 8 + height() <= window->height())
            y = panel.bottom() + 8;
        else if (panel.top() - 8 - height() >= 0)
            y = panel.top() - 8 - height();
    }
    // The lower limit of the window wins over the stacking: when the stack reaches the bottom
    // edge, notices overlap rather than leave the window.
    move((window->width() - w) / 2, std::min(std::max(y, below), window->height() - height()));
    timer_.setSingleShot(true);
    timer_.setInterval(kShowMs);
    connect(&timer_, &QTimer::timeout, this, &ErrorBox::expire);
    timer_.start();
    show();
    raise();
}

void ErrorBox::changeEvent(QEvent* e) {
    QFrame::changeEvent(e);
    QWidget* window = parentWidget();
    if (e->type() != QEvent::FontChange || !window) return;
    // Taken before the resize, which keeps the top left corner and would shift the centre.
    const QPoint centre = geometry().center();
    setFixedWidth(std::min(window->width() - ui_px(40), ui_px(320)));
    adjustSize();
    // Centres again across the window and keeps the old middle height. The inner max keeps the
    // clamp's range valid when the notice is taller than the window.
    move(std::max(0, (window->width() - width()) / 2),
         std::clamp(centre.y() - height() / 2, 0, std::max(0, window->height() - height())));
}

QString ErrorBox::text() const {
    return label_->text();
}

void ErrorBox::expire() {
    dismiss();
}

void ErrorBox::mousePressEvent(QMouseEvent*) {
    dismiss();
}

void ErrorBox::dismiss() {
    // Both a press and the timer end here. Stopping the timer keeps it from firing again before
    // the deferred deletion, which is needed because this runs inside the notice's own handlers.
    timer_.stop();
    hide();
    deleteLater();
}

MessageOverlay::MessageOverlay(QWidget* window, const QString& text, const QString& title)
    : DimLayer(window) {
    setObjectName("messageOverlay");
    panel_ = new QWidget(this);
    panel_->setObjectName("messagePanel");
    panel_->setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QVBoxLayout(panel_);
    title_ = new QLabel(title, panel_);
    title_->setObjectName("messageTitle");
    title_->setAlignment(Qt::AlignCenter);
    title_->setVisible(!title.isEmpty());
    text_ = new QLabel(panel_);
    text_->setObjectName("messageText");
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Rich text treats a newline as a plain space, so each one becomes a break tag. Markup in the
    // message takes effect too.
    text_->setText(text_->text() + QString(text).replace("\n", "<br>"));
    auto* scroll = new QScrollArea(panel_);
    scroll->setObjectName("messageScroll");
    scroll->setWidget(text_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    close_ = new QPushButton("关闭", panel_);
    close_->setObjectName("closeButton");
    lay->addWidget(title_);
    // The stretch gives spare height to the scroll area, so the title and the button keep theirs.
    lay->addWidget(scroll, 1);
    lay->addWidget(close_, 0, Qt::AlignHCenter);
    connect(close_, &QPushButton::clicked, this, [this] {
        hide();
        deleteLater();
    });
    // Sizing comes after all children exist, because resizeEvent reads them to place the panel.
    resize(window->size());
    show();
    raise();
}

void MessageOverlay::resizeEvent(QResizeEvent*) {
    const int w = std::min(width() - ui_px(32), ui_px(440));
    text_->setFixedWidth(w - ui_px(48));
    // As tall as the text needs; a longer text scrolls.
    const QLayout* lay = panel_->layout();
    const QMargins m = lay->contentsMargins();
    int need = m.top() + m.bottom() + text_->heightForWidth(w - 48) + lay->spacing() +
               close_->sizeHint().height() + 8;
    if (title_->isVisible()) need += title_->sizeHint().height() + lay->spacing();
    // In an overlay 600 high the panel stops at 540 and the scroll area takes up the rest.
    const int h = std::min(need, height() - 60);
    panel_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

AskOverlay::AskOverlay(QWidget* window, const QString& message, std::function<void(bool)> on_answer)
    : DimLayer(window), on_answer_(std::move(on_answer)) {
    setObjectName("askOverlay");
    panel_ = new QWidget(this);
    panel_->setObjectName("askPanel");
    panel_->setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QVBoxLayout(panel_);
    lay->setContentsMargins(16, 16, 16, 14);
    lay->setSpacing(14);
    message_ = new QLabel(message, panel_);
    message_->setObjectName("askText");
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout;
    yes_ = new QPushButton("是", panel_);
    yes_->setObjectName("yesButton");
    no_ = new QPushButton("否", panel_);
    no_->setObjectName("noButton");
    row->addWidget(no_);
    row->addWidget(yes_);
    lay->addWidget(message_);
    lay->addLayout(row);
    connect(yes_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(no_, &QPushButton::clicked, this, [this] { answer(false); });
    resize(window->size());
    show();
    raise();
}

QString AskOverlay::message() const {
    return message_->text();
}

void AskOverlay::answer(bool yes) {
    // A second press, or a call from code after a press, ends here, so the callback cannot run
    // twice.
    if (answered_) return;
    answered_ = true;
    hide();
    deleteLater();
    // The callback runs last, when this layer is already hidden, so a notice or question it opens
    // does not find this panel still open. The local copy keeps the function alive while it runs.
    auto cb = std::move(on_answer_);
    if (cb) cb(yes);
}

void AskOverlay::resizeEvent(QResizeEvent*) {
    centre(this, panel_, 360);
}

}  // namespace fief::app
