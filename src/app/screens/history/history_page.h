// The run history page: the best result per difficulty, every kept run newest
// first, and one run's charts over its bouts.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "app/screens/pages/pages.h"
#include "core/history/run_history.h"

class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace fief::app {

class LineChart;

// One line per kept run and per difficulty, as the list shows them.
QString run_row_text(const RunEntry& e);
QString best_text(const DifficultyBest& b);

class HistoryPage : public pages::PageFrame {
    Q_OBJECT
  public:
    // `run_id` opens that run at once; empty shows the list.
    HistoryPage(App& app, QWidget* parent, const std::string& run_id);

    const std::vector<QPushButton*>& run_buttons() const { return run_buttons_; }
    QWidget* best_box() const { return best_; }
    QLabel* empty_label() const { return empty_; }
    // The run shown in detail, empty while the list shows.
    const std::string& shown_run() const { return shown_; }
    const std::vector<LineChart*>& charts() const { return charts_; }
    QLabel* run_summary() const { return summary_; }
    QPushButton* back_button() const { return back_; }
    QPushButton* close_button() const { return close_; }

    void show_run(const std::string& id);
    void show_list();

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    void build_list();
    QStackedWidget* stack_;
    QScrollArea* list_area_;
    QScrollArea* run_area_;
    QVBoxLayout* list_lay_;
    QVBoxLayout* run_lay_;
    QWidget* best_ = nullptr;
    QLabel* empty_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* title_;
    QPushButton* back_;
    QPushButton* close_;
    std::vector<QPushButton*> run_buttons_;
    std::vector<LineChart*> charts_;
    std::string shown_;
};

}  // namespace fief::app
