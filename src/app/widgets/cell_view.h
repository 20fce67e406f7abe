// One cell of the shown board: draws its module and turns presses, drags and
// holds into the core's board gestures (tap, second tap, long press, drop).
#pragma once

#include <QPointF>
#include <QWidget>
#include <array>
#include <optional>

#include "core/events/event_manager.h"
#include "core/rules/gestures.h"
#include "core/run/cell.h"
#include "core/util/signal.h"

namespace fief::app {

class App;

// What a cell shows; filled by update_show() from the module.
struct CellLook {
    QString name, level, remark, left_remark, picture;
    bool remark_shown = false, left_remark_shown = false;
    std::array<QString, 4> icons;  // icon names ("BLUE_DUN"), empty slots hidden
};

// Computes the look of a cell from its module (null: an empty cell).
CellLook cell_look(const ModulePtr& m);

class CellView : public QWidget {
    Q_OBJECT
  public:
    CellView(App& app, CellPtr cell, QWidget* parent);
    ~CellView() override;

    const CellPtr& cell() const { return cell_; }
    const CellLook& look() const { return look_; }
    bool selected() const { return selected_; }
    bool highlighted() const { return highlighted_; }
    bool dragging() const { return is_dragging_; }
    bool pressing() const { return is_pressing_; }

    void update_show();
    // Where the view stands when nobody drags it.
    void set_home(QPoint p, int size);
    // Stops listening for good: the board was rebuilt and this view is on its way out.
    void retire();
    // The view's rectangle in window coordinates, at its home position.
    QRect home_rect_in_window() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

  private:
    bool frame_step(std::int64_t now_ms);
    void start_return(std::int64_t now_ms);
    QPointF pointer_in_parent(QMouseEvent* e) const;
    void on_move_cell(const PointerPos& at, const CellPtr& dragged);

    App& app_;
    CellPtr cell_;
    CellLook look_;
    std::optional<LifeToken> token_;
    bool selected_ = false;
    bool highlighted_ = false;
    QPoint home_;

    // Gesture state.
    bool is_dragging_ = false;
    QPointF press_pos_;
    QPointF drag_offset_;
    bool is_pressing_ = false;
    HoldTimer hold_;
    std::int64_t last_frame_ms_ = 0;
    std::int64_t last_click_time_ = 0;  // ms; 0 = none
    bool start_send_flag_ = false;
    bool step_running_ = false;
    // The smooth way back after a drop that changed nothing.
    bool returning_ = false;
    QPointF return_from_;
    std::int64_t return_start_ = 0;
};

}  // namespace fief::app
