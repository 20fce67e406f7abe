// The frame every run page shares, the drag-scrolled list, and the look of the pages.
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/scale/ui_scale.h"
#include "app/screens/pages/pages.h"

namespace fief::app::pages {

namespace {
// The pages' own look, kept beside them: a parchment panel over the dimmed board.
const char* const page_style = R"(
#pagePanel { background: #f3e6c4; border: 3px solid #8c5a14; border-radius: 16px; }
#pagePanel QLabel { color: #2a1a05; }
#pagePanel #pageTitle { color: #5a3408; font-size: 20px; font-weight: bold; }
#pageHint { color: #8a6a3a; font-size: 11px; }
#pageCard { background: #fff8e6; border: 2px solid #c9a25a; border-radius: 10px; }
#pageCard:disabled { background: #efe6d0; }
#cardName { font-size: 16px; font-weight: bold; }
#cardCost { color: #6b4410; }
#descBox { background: #2a1a05; border-radius: 8px; padding: 8px; }
#pagePanel #descBox { color: #fff3d0; }
#chip { background: #5a3408; border-radius: 8px; padding: 2px 8px; }
#pagePanel #chip { color: #ffe9b0; }
#bigValue { font-size: 18px; font-weight: bold; }
#pagePanel #goldName { color: #b8860b; }
#pagePanel #lockedMark { color: #E4080A; font-weight: bold; }
#pagePanel #chosenMark { color: #2f7d32; font-weight: bold; }
#pagePanel #stateLabel { color: #2a4a7a; font-weight: bold; }
#pagePanel QPushButton:disabled { background: #cfc4a8; color: #7a6e58; border-color: #9a8e74; }
#categoryButton { padding: 4px 6px; border-radius: 8px; }
#categoryButton[current="true"] { background: #6b4410; color: #ffe9b0; }
#pageList, #pageList > QWidget > QWidget { background: transparent; }
#optionPanel { background: #fff0c2; border: 3px solid #e08a00; border-radius: 12px; font-size: 18px; font-weight: bold; padding: 14px; }
#historyPanel { background: #2a1a05; border: 2px solid #d9a441; border-radius: 12px; }
#historyPanel QLabel { color: #fff3d0; }
QProgressBar { background: #c9b27a; border: 1px solid #8c5a14; border-radius: 6px; color: #2a1a05; text-align: center; height: 16px; }
QProgressBar::chunk { background: #3d8a3a; border-radius: 5px; }
)";

// Takes a left press on the panel's own area; its handler does not pass the event on, so the press
// stops here and is not seen as one on the backdrop.
class PagePanel : public QWidget {
  public:
    PagePanel(QWidget* parent, std::function<void()> on_press)
        : QWidget(parent), on_press_(std::move(on_press)) {
        setObjectName("pagePanel");
        // Lets Qt paint the style sheet's background and border on this custom widget.
        setAttribute(Qt::WA_StyledBackground);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && on_press_) on_press_();
    }

  private:
    std::function<void()> on_press_;
};
}  // namespace

PressLabel::PressLabel(const QString& text, QWidget* parent, std::function<void()> on_press)
    : QLabel(text, parent), on_press_(std::move(on_press)) {
    setCursor(Qt::PointingHandCursor);
}

void PressLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && on_press_) {
        // The handler may close the page that owns this label.
        auto f = on_press_;
        // Nothing after this call may touch a member, because the label may be gone by then.
        f();
        return;
    }
    QLabel::mousePressEvent(e);
}

PageFrame::PageFrame(App& app, QWidget* parent, const char* name, int width) : DimLayer(parent), app_(app) {
    setObjectName(name);
    setStyleSheet(page_style);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 16, 10, 16);
    panel_ = new PagePanel(this, [this] { on_panel_press(); });
    scaled_limit(panel_, UiLimit::max_width, width);
    body_ = new QVBoxLayout(panel_);
    body_->setContentsMargins(12, 10, 12, 10);
    body_->setSpacing(6);
    // Equal stretches above and below keep the panel vertically centred at the height its content
    // asks for.
    outer->addStretch(1);
    outer->addWidget(panel_, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    // The smaller of the two keeps the minimum from passing the maximum: width 420 gives 340,
    // width 300 gives 300.
    scaled_limit(panel_, UiLimit::min_width, std::min(width, 340));
}

QLabel* PageFrame::add_title(const QString& text) {
    auto* title = new QLabel(text, panel_);
    title->setObjectName("pageTitle");
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    body_->addWidget(title);
    return title;
}

// Hides at once but leaves deletion to the event loop, so a button or label inside the page can
// call this from its own handler.
void PageFrame::close_page() {
    hide();
    deleteLater();
}

// The panel's geometry and the event position are both in this frame's coordinates, so they
// compare directly.
void PageFrame::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && !panel_->geometry().contains(e->position().toPoint())) on_backdrop();
}

DragScrollArea::DragScrollArea(QWidget* parent) : QScrollArea(parent) {
    setObjectName("pageList");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    rows_ = new QVBoxLayout(content);
    rows_->setContentsMargins(0, 0, 4, 0);
    rows_->setSpacing(6);
    // The trailing stretch packs short lists to the top; rows must be inserted before it, at
    // count() - 1.
    rows_->addStretch(1);
    setWidget(content);
    qApp->installEventFilter(this);
}

DragScrollArea::~DragScrollArea() {
    qApp->removeEventFilter(this);
}

void DragScrollArea::press_at(int x) {
    dragging_ = true;
    press_x_ = x;
    carry_ = 0;
}

// Scrolls by the travel since the last position, not since the press, and does nothing unless
// press_at came first.
void DragScrollArea::drag_to(int x) {
    if (!dragging_) return;
    QScrollBar* bar = verticalScrollBar();
    // From 100 to 95 gives 5 * 1.5 = 7.5: the bar moves 7 and 0.5 is carried. One more pixel gives
    // 1.5 + 0.5 = 2. The cast truncates toward zero, so rightward drags carry a negative rest.
    const double step = (press_x_ - x) * kDragRate + carry_;
    const int whole = static_cast<int>(step);
    carry_ = step - whole;
    // The bar clamps the value to its range, so travel past either end is dropped and turning back
    // scrolls at once.
    bar->setValue(bar->value() + whole);
    // Moving the origin also means that the same position delivered twice adds no further scroll.
    press_x_ = x;
}

void DragScrollArea::release() {
    dragging_ = false;
}

// Follows a drag across the whole application and returns false on each path, so rows and buttons
// still get their presses and clicks.
bool DragScrollArea::eventFilter(QObject* watched, QEvent* e) {
    const auto type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->isWindow() || !isVisible()) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    // Only widget events count (the window's own copy would count twice); x in the area's frame.
    const int x = mapFromGlobal(me->globalPosition().toPoint()).x();
    if (type == QEvent::MouseButtonPress) {
        // The scroll bar lies outside the viewport, so pressing it starts no drag.
        if (me->button() == Qt::LeftButton && (w == viewport() || viewport()->isAncestorOf(w))) press_at(x);
    } else if (type == QEvent::MouseMove) {
        // The held-button test stops plain pointer motion from scrolling if a release went
        // unnoticed, for instance while the area was hidden.
        if (dragging_ && (me->buttons() & Qt::LeftButton)) drag_to(x);
    } else if (me->button() == Qt::LeftButton) {
        // No position test here: letting go outside the list ends the drag too.
        release();
    }
    return false;
}

}  // namespace fief::app::pages
