// The construction screen: the catalogue by category, two build levels, a row
// per building with its cost and two build buttons, and a next-bout button.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "app/platform/overlays.h"
#include "core/progression/screen_queries.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace fief {
struct Construction;
}

namespace fief::app {

class App;

class ConstructionRow : public QFrame {
    Q_OBJECT
  public:
    ConstructionRow(App& app, std::shared_ptr<Construction> row, QWidget* parent);
    QPushButton* first_button() const { return first_; }
    QPushButton* second_button() const { return second_; }
    QLabel* cost_label() const { return cost_; }
    const std::shared_ptr<Construction>& record() const { return row_; }
    std::function<void(const std::string&)> on_select;

  protected:
    void mousePressEvent(QMouseEvent*) override;

  private:
    App& app_;
    std::shared_ptr<Construction> row_;
    QLabel* name_;
    QLabel* cost_;
    QPushButton* first_;
    QPushButton* second_;
};

// The cost text of a row: amounts and resource names run together, with the current price for the expansions.
std::string construction_cost_text(const Construction& row);

class ConstructionPage : public DimLayer {
    Q_OBJECT
  public:
    static constexpr const auto& kCategories = construction_categories;

    ConstructionPage(App& app, QWidget* parent);
    // A category button: the run remembers the category, the list shows its rows.
    void choose_category(const std::string& type);
    // The list of one category's rows, as the screen opens with it.
    void show_category(const std::string& type);
    const std::vector<ConstructionRow*>& rows() const { return rows_; }
    QPushButton* level_button(int which) const { return which == 0 ? level_one_ : level_two_; }
    // The button of kCategories[i].
    QPushButton* category_button(std::size_t i) const { return categories_.at(i); }
    QLabel* desc_panel() const { return desc_; }

  protected:
    void mousePressEvent(QMouseEvent*) override;

  private:
    void refresh_levels();
    App& app_;
    QWidget* panel_;
    QWidget* list_;
    QVBoxLayout* list_lay_;
    QPushButton* level_one_;
    QPushButton* level_two_;
    QLabel* desc_;
    std::vector<ConstructionRow*> rows_;
    std::vector<QPushButton*> categories_;
};

}  // namespace fief::app
