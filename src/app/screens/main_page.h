// The main screen: the board of cell views with the top and bottom bars, the
// description panel, the sell zone, the next-bout button, the side panels,
// help, the extension video and the red flash on every loss of life.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/overlays.h"
#include "core/meta/end_of_run.h"
#include "core/run/game_main_data.h"
#include "core/util/signal.h"

class QLabel;
class QPushButton;
class QGraphicsOpacityEffect;

namespace fief {
class GameMainData;
class MainController;
}  // namespace fief

namespace fief::app {

class App;
class GuideBanner;
class CellView;

// One threat counter: its type key, the enemies it calls, and its threshold field.
struct ThreatKind {
    const char* type;
    const char* enemy;
    std::int64_t GameMainData::*threshold;
};
const std::vector<ThreatKind>& threat_kinds();
class GameTop;

// Where the board stands in the page's layout; the cell views sit above it.
class BoardArea : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
  signals:
    void geometry_changed();

  protected:
    void resizeEvent(QResizeEvent*) override { Q_EMIT geometry_changed(); }
    void moveEvent(QMoveEvent*) override { Q_EMIT geometry_changed(); }
};

// Dropping a module here sells it (after a question).
class SellZone : public QLabel {
    Q_OBJECT
  public:
    SellZone(App& app, QWidget* parent);

  private:
    LifeToken token_;
};

// The threat screen: each counter against its threshold.
class ThreatPage : public DimLayer {
    Q_OBJECT
  public:
    ThreatPage(App& app, QWidget* parent);
    QLabel* lines() const { return lines_; }

  protected:
    void mousePressEvent(QMouseEvent*) override;

  private:
    QLabel* lines_;
};

class MainPage : public QWidget {
    Q_OBJECT
  public:
    static constexpr std::int64_t kFlashMs = 200;
    // From this height on the description panel has room for three lines, below it for two.
    static constexpr int kTallPage = 720;

    MainPage(App& app, QWidget* parent);
    ~MainPage() override;

    const std::vector<CellView*>& cells() const { return views_; }
    CellView* cell_view(std::int64_t x, std::int64_t y) const;
    GameTop* top() const { return top_; }
    QLabel* desc_label() const { return desc_; }
    QPushButton* delete_button() const { return delete_; }
    QPushButton* codex_button() const { return codex_; }
    GuideBanner* guide_banner() const { return guide_; }
    QPushButton* next_bout_button() const { return next_bout_; }
    QPushButton* undo_button() const { return undo_; }
    QPushButton* video_button() const { return video_; }
    QPushButton* help_button() const { return help_; }
    QPushButton* attributes_button() const { return attributes_; }
    QWidget* order_panel() const { return order_panel_; }
    QWidget* bounty_panel() const { return bounty_panel_; }
    QLabel* order_mark() const { return order_mark_; }
    SellZone* sell_zone() const { return sell_; }
    QWidget* board_widget() const;
    // Opacity of the red flash (0 when it does not show).
    double flash_opacity() const;
    bool flashing() const { return flashing_; }

    // The help text of the help button.
    static QString help_text();
    // The attribute summary of the bottom bar.
    static std::string attributes_text(const GameMainData& run);
    // The threat panel's text for a counter type: the enemy kind and its progress.
    static std::optional<std::string> threat_text(const GameMainData& run, const std::string& type);

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    void rebuild_board();
    void layout_cells();
    void bind_run();
    void on_select(const CellPtr& cell);
    // Shows the selected module's figures again: they change in a bout or a long press.
    void refresh_desc();
    void on_hp(std::int64_t change);
    bool flash_step(std::int64_t now);
    void ask_video();
    void on_video_result(const std::string& code);
    void read_game_save();
    void refresh_marks();
    void undo();

    App& app_;
    LifeToken token_;
    std::optional<LifeToken> run_token_;
    std::optional<LifeToken> desc_token_;
    CellPtr desc_cell_;
    std::shared_ptr<GameMainData> run_;
    GameTop* top_;
    BoardArea* board_;
    std::vector<CellView*> views_;
    QLabel* desc_;
    QPushButton* delete_;
    QPushButton* codex_;
    GuideBanner* guide_ = nullptr;
    SellZone* sell_;
    QPushButton* next_bout_;
    QPushButton* undo_;
    QPushButton* video_;
    QPushButton* help_;
    QPushButton* attributes_;
    QLabel* threat_text_;
    QWidget* threat_panel_;
    QWidget* order_panel_;
    QLabel* order_mark_;
    QLabel* bounty_mark_;
    QWidget* bounty_panel_;
    QWidget* flash_;
    QGraphicsOpacityEffect* flash_effect_;
    bool flashing_ = false;
    std::int64_t flash_start_ = 0;
    RewardedVideoWatch watch_;
};

}  // namespace fief::app
