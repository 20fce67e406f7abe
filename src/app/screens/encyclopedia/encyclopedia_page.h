// The encyclopedia (图鉴): every module class by family with its art and its
// figures at each level, the combat statuses, the difficulty levels and the
// stage table, with a search box. Classes not met in any run are left out, counted
// per family in a row of silhouettes.
#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "app/screens/pages/pages.h"
#include "core/codex/encyclopedia.h"

class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace fief::app {

// One met class's card: art, name and type, the level-1 description, and the level table on a tap.
class CodexCard : public QWidget {
    Q_OBJECT
  public:
    CodexCard(const CodexEntry& entry, QWidget* parent);
    const CodexEntry& entry() const { return entry_; }
    bool expanded() const;
    void set_expanded(bool on);
    QLabel* name_label() const { return name_; }
    QLabel* table_label() const { return table_; }

  protected:
    void mousePressEvent(QMouseEvent*) override;

  private:
    CodexEntry entry_;
    QLabel* name_;
    QLabel* table_;
    QLabel* hint_;
};

// The level table of an entry as rich text: a row per level, a column per figure.
QString codex_table_html(const CodexEntry& e);

class EncyclopediaPage : public pages::PageFrame {
    Q_OBJECT
  public:
    // `focus`: a class to open at (from a module's detail); empty opens at the top.
    EncyclopediaPage(App& app, QWidget* parent, const std::string& focus);

    QLineEdit* search_box() const { return search_; }
    // The card of a met class, or null (a class not met has none).
    CodexCard* card(const std::string& class_name) const;
    // Per family with classes not met, the row that counts them.
    const std::vector<QLabel*>& locked_rows() const { return locked_rows_; }
    const std::vector<CodexCard*>& cards() const { return cards_; }
    // The rows of the statuses, difficulties and stages (hidden by a search that misses them).
    const std::vector<QWidget*>& info_rows() const { return info_rows_; }
    QPushButton* close_button() const { return close_; }
    void search(const QString& text);

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    QLabel* section(const QString& title, QWidget* content);
    void add_info_row(const QString& html, QWidget* content);
    void add_status_icon(QWidget* row, const std::string& icon);
    QLineEdit* search_;
    QScrollArea* area_;
    QVBoxLayout* lay_;
    QPushButton* close_;
    std::vector<CodexCard*> cards_;
    std::vector<QWidget*> info_rows_;
    std::vector<QLabel*> locked_rows_;
    // Each section header with the widgets below it, so a search can hide an empty section.
    std::vector<std::pair<QLabel*, std::vector<QWidget*>>> sections_;
};

}  // namespace fief::app
