// The intensify screen: the packs between two arrows, the draw of up to four
// upgrades into a pick panel, and the daily rewarded video.
#pragma once

#include <QWidget>
#include <vector>

#include "app/platform/overlays.h"
#include "core/meta/intensify.h"
#include "core/util/signal.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace fief::app {

class App;

// One upgrade: its label, the owned mark and the big-prize mark.
class IntensifyItem : public QFrame {
    Q_OBJECT
  public:
    IntensifyItem(const Intensify& up, QWidget* parent);
    QString label() const;
    bool owned_mark() const;
    bool prize_mark() const;
    std::function<void()> on_release;

  protected:
    // Taking the press makes the release come back here, wherever it lands.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent*) override;

  private:
    QLabel* label_;
    QLabel* owned_;
    QLabel* prize_;
};

class IntensifyScreen : public DimLayer {
    Q_OBJECT
  public:
    static constexpr int kItemHeight = 112;
    // The strip's cards: at least this wide and high, stretched to fill the strip.
    static constexpr int kItemMinWidth = 88;
    static constexpr int kItemMinHeight = 96;
    static constexpr int kItemGap = 8;
    // How the strip lays its cards: whole columns across its width, rows down its height.
    struct StripGrid {
        int rows, columns, item_width, item_height;
        bool operator==(const StripGrid&) const = default;
    };
    static StripGrid strip_grid(QSize viewport);
    IntensifyScreen(App& app, QWidget* parent);
    ~IntensifyScreen() override;

    // The screen's state, kept by the session the screen acts through.
    IntensifyPage& core() const;
    QLabel* pack_name() const { return pack_name_; }
    QLabel* gemstone_line() const { return gems_; }
    QPushButton* draw_button() const { return draw_; }
    QPushButton* video_button() const { return video_; }
    QPushButton* left_arrow() const { return left_; }
    QPushButton* right_arrow() const { return right_; }
    QPushButton* close_button() const { return close_; }
    QScrollArea* strip() const { return strip_; }
    QWidget* pick_panel() const { return pick_; }
    const std::vector<IntensifyItem*>& items() const { return items_; }
    const std::vector<IntensifyItem*>& pick_items() const { return pick_items_; }
    void refresh();

  protected:
    void mousePressEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void show_pick();
    StripGrid current_grid() const;
    App& app_;
    const IntensifyPage* visit_ = nullptr;  // the session's screen state this screen opened
    QWidget* panel_;
    QLabel* pack_name_;
    QLabel* gems_;
    QScrollArea* strip_;
    QWidget* strip_body_;
    QPushButton* left_;
    QPushButton* right_;
    QPushButton* draw_;
    QPushButton* video_;
    QPushButton* close_;
    StripGrid grid_{};
    QWidget* pick_;
    QWidget* pick_body_;
    std::vector<IntensifyItem*> items_;
    std::vector<IntensifyItem*> pick_items_;
    int drag_x_ = -1;
    int drag_scroll_ = 0;
    LifeToken token_;
};

}  // namespace fief::app
