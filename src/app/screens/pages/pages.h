// The screens a run opens above the main screen: construction, research,
// stage battles, knowledge, orders, shops, bounties, edicts, wonders and the
// threat counters. Each presents a core operation and keeps only layout state.
#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/platform/overlays.h"
#include "core/modules/module.h"
#include "core/progression/knowledge_options.h"
#include "core/progression/research_rows.h"
#include "core/turn/wonder_system.h"

class QPushButton;
class QProgressBar;
class QVBoxLayout;

namespace fief {
struct Shop;
}

namespace fief::app {
class App;
class AppWindow;
class ConstructionRow;
}  // namespace fief::app

// A namespace of their own keeps these pages apart from the other screens' classes.
namespace fief::app::pages {

// A label or panel that acts on a left press.
class PressLabel : public QLabel {
    Q_OBJECT
  public:
    PressLabel(const QString& text, QWidget* parent, std::function<void()> on_press = {});
    void set_on_press(std::function<void()> f) { on_press_ = std::move(f); }

  protected:
    void mousePressEvent(QMouseEvent* e) override;

  private:
    std::function<void()> on_press_;
};

// A page above the main screen: a dimmed backdrop and a central panel. A press
// outside the panel goes to on_backdrop (closing, unless a page says otherwise);
// a press on the panel's own background goes to on_panel_press.
class PageFrame : public DimLayer {
    Q_OBJECT
  public:
    PageFrame(App& app, QWidget* parent, const char* name, int width = 420);
    QWidget* panel() const { return panel_; }
    void close_page();
    // What a press on the backdrop does (tests and the screenshot tool use it too).
    virtual void on_backdrop() { close_page(); }
    // The back key does what a press beside the panel does: a page that must be
    // answered stays, one with a layer of its own (the knowledge history) closes that first.
    bool back_key() override {
        on_backdrop();
        return true;
    }

  protected:
    virtual void on_panel_press() {}
    void mousePressEvent(QMouseEvent* e) override;
    // A title line, a hint to close, and the body layout.
    QLabel* add_title(const QString& text);
    QVBoxLayout* body() const { return body_; }

    App& app_;
    QWidget* panel_;
    QVBoxLayout* body_;
};

// The list of the construction and research screens. A left press anywhere on
// the list (rows and their buttons included) starts a drag; each motion scrolls
// it by 1.5 times the horizontal travel: to the left scrolls down, to the right up.
class DragScrollArea : public QScrollArea {
    Q_OBJECT
  public:
    static constexpr double kDragRate = 1.5;
    explicit DragScrollArea(QWidget* parent);
    ~DragScrollArea() override;
    // The rows' column, when the area holds its own content.
    QVBoxLayout* rows() const { return rows_; }
    bool dragging() const { return dragging_; }
    void press_at(int x);
    void drag_to(int x);
    void release();

  protected:
    // Presses on the rows never reach the area itself: it watches the application's mouse events.
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QVBoxLayout* rows_;
    bool dragging_ = false;
    int press_x_ = 0;
    // The part of a step below one pixel, kept for the next step.
    double carry_ = 0;
};

// The research institute's list, shown with the construction screen's row views.
class ResearchPage : public PageFrame {
    Q_OBJECT
  public:
    ResearchPage(App& app, QWidget* parent, ModulePtr institute);
    const std::vector<ConstructionRow*>& rows() const { return rows_; }
    QPushButton* first_level_button() const { return level_one_; }
    QPushButton* second_level_button() const { return level_two_; }
    QPushButton* help_button() const { return help_; }
    QLabel* gunpowder_label() const { return gunpowder_; }
    QLabel* steel_label() const { return steel_; }
    QLabel* desc_panel() const { return desc_; }

  protected:
    void on_panel_press() override { desc_->hide(); }

  private:
    void refresh_levels();
    ResearchRows records_;
    std::vector<ConstructionRow*> rows_;
    QPushButton* level_one_;
    QPushButton* level_two_;
    QPushButton* help_;
    QLabel* gunpowder_;
    QLabel* steel_;
    QLabel* desc_;
};

class BattlesPage : public PageFrame {
    Q_OBJECT
  public:
    BattlesPage(App& app, QWidget* parent);
    QLabel* title_label() const { return title_; }
    QLabel* gemstone_label() const { return gems_; }
    QLabel* power_label() const { return power_; }
    const std::vector<QLabel*>& expansion_marks() const { return marks_; }
    const std::vector<PressLabel*>& chips() const { return chips_; }
    const std::vector<QPushButton*>& soldier_buttons() const { return soldier_buttons_; }
    QPushButton* help_button() const { return help_; }

  private:
    void rebuild_soldiers();
    void attack(const ModulePtr& soldier);
    QLabel* title_;
    QLabel* gems_;
    QLabel* power_;
    std::vector<QLabel*> marks_;
    std::vector<PressLabel*> chips_;
    QWidget* soldier_box_;
    QVBoxLayout* soldier_rows_;
    std::vector<QPushButton*> soldier_buttons_;
    QPushButton* help_;
};

class KnowledgePage : public PageFrame {
    Q_OBJECT
  public:
    KnowledgePage(App& app, QWidget* parent);
    QLabel* cost_label() const { return cost_; }
    QPushButton* draw_button() const { return draw_; }
    QPushButton* history_button() const { return history_button_; }
    PressLabel* option_panel(int which) const { return options_.at(static_cast<std::size_t>(which - 1)); }
    QWidget* history_panel() const { return history_; }
    QLabel* history_text() const { return history_text_; }
    // The visit's state, kept by the session the page acts through.
    const KnowledgeDraw& state() const;
    void on_backdrop() override;

  private:
    void refresh();
    void take(int which);
    QLabel* cost_;
    QLabel* have_;
    QPushButton* draw_;
    QPushButton* history_button_;
    std::vector<PressLabel*> options_;
    QWidget* history_;
    QLabel* history_text_;
};

class OrderPage : public PageFrame {
    Q_OBJECT
  public:
    OrderPage(App& app, QWidget* parent);
    QLabel* title_label() const { return title_; }
    // The cards still shown, in list order.
    std::vector<QWidget*> cards() const;
    QPushButton* deliver_button(QWidget* card) const;

  private:
    QLabel* title_;
    QVBoxLayout* cards_;
};

class ShopPage : public PageFrame {
    Q_OBJECT
  public:
    ShopPage(App& app, QWidget* parent, std::shared_ptr<Shop> shop);
    QLabel* title_label() const { return title_; }
    QLabel* countdown_label() const { return countdown_; }
    QLabel* currency_label() const { return currency_; }
    QPushButton* refresh_button() const { return refresh_; }
    QPushButton* help_button() const { return help_; }
    QPushButton* back_button() const { return back_; }
    const std::vector<PressLabel*>& card_names() const { return names_; }
    const std::vector<QPushButton*>& price_buttons() const { return prices_; }
    QLabel* detail_panel() const { return detail_; }

  private:
    void rebuild_cards();
    std::shared_ptr<Shop> shop_;
    QLabel* title_;
    QLabel* countdown_;
    QLabel* currency_;
    QPushButton* refresh_;
    QPushButton* help_;
    QPushButton* back_;
    QWidget* card_box_;
    std::vector<PressLabel*> names_;
    std::vector<QPushButton*> prices_;
    PressLabel* detail_;
};

class BountyPage : public PageFrame {
    Q_OBJECT
  public:
    BountyPage(App& app, QWidget* parent);
    QLabel* title_label() const { return title_; }
    std::vector<QWidget*> cards() const;
    QPushButton* accept_button(QWidget* card) const;

  private:
    QLabel* title_;
    QVBoxLayout* cards_;
};

class EdictPage : public PageFrame {
    Q_OBJECT
  public:
    EdictPage(App& app, QWidget* parent, ModulePtr mansion);
    QLabel* header_label() const { return header_; }
    QLabel* cost_label() const { return cost_; }
    QLabel* row_desc(int k) const { return descs_.at(static_cast<std::size_t>(k - 1)); }
    QPushButton* row_button(int k) const { return buttons_.at(static_cast<std::size_t>(k - 1)); }
    QLabel* row_state(int k) const { return states_.at(static_cast<std::size_t>(k - 1)); }

  private:
    void refresh();
    ModulePtr mansion_;
    QLabel* header_;
    QLabel* cost_;
    std::vector<QLabel*> descs_;
    std::vector<QPushButton*> buttons_;
    std::vector<QLabel*> states_;
};

class SpectaclePage : public PageFrame {
    Q_OBJECT
  public:
    SpectaclePage(App& app, QWidget* parent);
    QLabel* name_label() const { return name_; }
    QLabel* desc_label() const { return desc_; }
    QLabel* progress_label() const { return progress_text_; }
    QProgressBar* progress_bar() const { return bar_; }
    QLabel* locked_mark() const { return locked_; }
    QLabel* chosen_mark() const { return chosen_; }
    QPushButton* left_button() const { return left_; }
    QPushButton* right_button() const { return right_; }
    QPushButton* select_button() const { return select_; }
    QPushButton* help_button() const { return help_; }

  private:
    void refresh();
    SpectacleBrowser browser_;
    QLabel* name_;
    QLabel* desc_;
    QProgressBar* bar_;
    QLabel* progress_text_;
    QLabel* locked_;
    QLabel* chosen_;
    QPushButton* left_;
    QPushButton* right_;
    QPushButton* select_;
    QPushButton* help_;
};

// Adds these screens to the window's page table.
void register_pages(AppWindow& window);

}  // namespace fief::app::pages
