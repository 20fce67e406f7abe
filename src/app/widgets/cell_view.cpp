/*
 * Shows one board cell as a widget and turns mouse input on it into session commands. The cell's
 * signals and the event bus refresh a cached look, which paintEvent() draws together with colours
 * read live from the module. A press starts both a possible drag and a hold timer run by the frame
 * driver. The release sends MOVE_CELL, on which the view under the pointer applies the drop, and
 * then applies a tap or a selection for its own cell. That drop may retire the view that sent it,
 * so the code after it checks token_ before going on.
 */
#include "app/widgets/cell_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "app/app.h"
#include "app/widgets/module_art.h"
#include "core/modules/module.h"
#include "core/rules/gestures.h"
#include "core/save/json_fields.h"
#include "core/util/format.h"

namespace fief::app {

namespace {
// Below this size Chinese glyphs blur into blots: small cells keep their texts at
// least this big, unless a text is too wide for its place even then.
constexpr int kReadablePx = 10;

// Starts at the wanted size, but not below kReadablePx, and shrinks by a pixel until the text fits
// the width. The loop ends at 6 without measuring it, so 6 comes back even for a text that is
// still too wide. Wanted 7.2 starts at 10; if 10 and 9 are too wide and 8 fits, the result is 8.
int readable_px(QFont f, const QString& text, double width, double wanted) {
    int px = std::max(kReadablePx, static_cast<int>(wanted));
    for (; px > 6; --px) {
        f.setPixelSize(px);
        // The huge rectangle puts no limit on the layout, and without a single-line flag a newline
        // breaks the line, so a two-line name is measured by its wider line.
        if (QFontMetricsF(f).boundingRect(QRectF(0, 0, 1 << 16, 1 << 16), 0, text).width() <= width) break;
    }
    return px;
}
// How long the glide home takes after a drop that left the cell as it was.
constexpr std::int64_t kReturnMs = 120;

// Whether a tap or a selection kept the cell selected, as the session reports it.
bool acted(const CommandResult& r) {
    // A failed command does not count even if its data carries the field, and a missing field
    // reads as false.
    return r.ok && r.data.value("acted", false);
}

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A siege engine's cooldown is a field of its own class; read it through the field list.
std::optional<std::int64_t> cooldown_of(Module& m) {
    if (!m.is_equipment()) return std::nullopt;
    // Writes the whole module to JSON to get at one field, so the equipment test above comes first
    // to spare other modules the cost. A missing or non-numeric field means there is no cooldown
    // to show.
    JsonWriter w;
    auto j = w.write(m);
    auto it = j.find("cd");
    if (it == j.end() || !it->is_number()) return std::nullopt;
    return it->get<std::int64_t>();
}
}  // namespace

// Each later remark overwrites an earlier one, so the order of the tests is the priority: cooldown
// first, then the module's own remark, cp, an enemy's life and last free_count. A null module
// gives the default look, with no texts and both remark flags off.
CellLook cell_look(const ModulePtr& m) {
    CellLook look;
    if (!m) return look;
    look.name = q(m->name);
    look.level = q(format("LV%s", m->level));
    look.picture = module_picture(*m);
    std::optional<std::string> remark;
    if (m->free_count != 0) remark = format("%s ", m->free_count);
    if (m->is_enemy())
        if (const double* hp = m->life()) remark = format("%s ", static_cast<std::int64_t>(*hp));
    // An enemy whose life() is null keeps the remark set so far. Life is cut to a whole number
    // above, so 12.7 reads 12.
    if (m->cp > 0) remark = format("%s ", m->cp);
    if (!m->remark.empty()) remark = format("%s ", m->remark);
    if (auto cd = cooldown_of(*m)) remark = format("冷却：%s ", *cd);
    look.remark_shown = remark.has_value();
    if (remark) look.remark = q(*remark);
    if (m->is_enemy() || m->is_soldier()) {
        if (CountMap* st = m->statuses()) {
            std::size_t slot = 0;
            for (const auto& [key, count] : *st) {
                // Statuses beyond the number of slots are dropped in map order; slots that are not
                // reached stay empty.
                if (slot == look.icons.size()) break;
                (void)count;
                look.icons[slot++] = q(ToolManager::get_icon(key));
            }
        }
    }
    look.left_remark_shown = !m->left_remark.empty();
    if (look.left_remark_shown) look.left_remark = q(format("%s ", m->left_remark));
    return look;
}

CellView::CellView(App& app, CellPtr cell, QWidget* parent)
    : QWidget(parent), app_(app), cell_(std::move(cell)) {
    setObjectName("cellView");
    // Must come before the subscriptions below: they are tied to this token, and retire() ends
    // them together by resetting it.
    token_.emplace();
    auto& bus = app_.services().event_manager;
    bus.enroll(EventId::MOVE_CELL, *token_, [this](const EventArgs& a) {
        // The views on the board get the same event; on_move_cell() finds out by position whether
        // this one is the target.
        if (const auto* drag = event_arg<CellDrag>(a, 0)) on_move_cell(drag->at, drag->dragged);
    });
    bus.enroll(EventId::MOVE_CELL_START, *token_, [this](const EventArgs& a) {
        const auto* dragged = event_arg<CellPtr>(a, 0);
        if (!dragged || !*dragged || !(*dragged)->data) return;
        const ModulePtr& d = (*dragged)->data;
        const ModulePtr& mine = cell_->data;
        // Lights up a cell that could take the dragged module: same name, same level, and the
        // dragged one can compound. The dragged cell is left out, as it would match itself. This
        // is a hint for the player; the session decides the drop.
        highlighted_ =
            *dragged != cell_ && mine && mine->name == d->name && mine->level == d->level && d->can_compound;
        if (highlighted_) update();
    });
    bus.enroll(EventId::MOVE_CELL_END, *token_, [this](const EventArgs&) {
        if (!highlighted_) return;
        highlighted_ = false;
        update();
    });
    bus.enroll(EventId::NEXT_BOUT, *token_, [this](const EventArgs&) { update_show(); });
    cell_->update_data.connect(*token_, [this] { update_show(); });
    cell_->close_select.connect(*token_, [this] {
        if (!selected_) return;
        selected_ = false;
        update();
    });
    selected_ = false;
    update_show();
}

CellView::~CellView() = default;

// Clearing is_pressing_ keeps a running frame step from applying a long press. The object itself
// stays alive, because the board may be rebuilt in the middle of this view's own
// mouseReleaseEvent(), which then finds token_ empty.
void CellView::retire() {
    token_.reset();
    is_pressing_ = false;
    hide();
}

// Has to run after a change to the module, since the texts and icons are painted from look_ and
// not from the module.
void CellView::update_show() {
    look_ = cell_look(cell_->data);
    update();
}

// A view that is being dragged or gliding back is not moved here. A running glide reads home_ on
// each frame, so it ends at the new place anyway.
void CellView::set_home(QPoint p, int size) {
    home_ = p;
    resize(size, size);
    if (!is_dragging_ && !returning_) move(p);
}

// Built from home_ rather than pos(), so a dragged view still answers for the place it was taken
// from.
QRect CellView::home_rect_in_window() const {
    const QWidget* top = window();
    const QPoint origin = parentWidget() ? parentWidget()->mapTo(top, home_) : home_;
    return QRect(origin, size());
}

// The view moves under the pointer while it is dragged, so local positions shift with it; the
// parent's coordinates stay put.
QPointF CellView::pointer_in_parent(QMouseEvent* e) const {
    return mapToParent(e->position());
}

void CellView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !token_ || !cell_->data) return;
    const std::int64_t now = app_.frames().now_ms();
    // Cuts short a glide that is still running, so the gesture is measured from the home position.
    returning_ = false;
    move(home_);
    is_dragging_ = true;
    press_pos_ = QPointF(pos());
    // Where in the view the pointer took hold; mouseMoveEvent() subtracts it to keep that point
    // under the pointer.
    drag_offset_ = pointer_in_parent(e) - QPointF(pos());
    raise();
    // The selected cell, possibly this one, loses its frame during the gesture. The release puts
    // it back if its command acted and the run holds this cell selected.
    if (auto& sel = app_.services().game.now_select_cell) sel->close_select.emit();
    last_click_time_ = now;
    is_pressing_ = true;
    hold_ = {};
    last_frame_ms_ = now;
    // One frame callback serves the hold and the glide. The flag prevents a second one when a
    // press comes while the callback from a glide is still registered.
    if (!step_running_) {
        step_running_ = true;
        app_.frames().add(this, [this](std::int64_t t) { return frame_step(t); });
    }
}

void CellView::mouseMoveEvent(QMouseEvent* e) {
    if (!is_dragging_) return;
    move((pointer_in_parent(e) - drag_offset_).toPoint());
    // Past this distance the press can no longer become a long press, even if the pointer comes
    // back. The start event goes out once per drag.
    if (distance(QPointF(pos()), press_pos_) > gesture::drag_start_px) {
        is_pressing_ = false;
        if (!start_send_flag_) {
            start_send_flag_ = true;
            app_.services().event_manager.send(EventId::MOVE_CELL_START, {cell_});
        }
    }
}

// Returns whether another frame is wanted, and keeps step_running_ equal to that answer so that
// the next press or glide knows whether to register again.
bool CellView::frame_step(std::int64_t now) {
    const std::int64_t dt = now - last_frame_ms_;
    last_frame_ms_ = now;
    if (is_pressing_ && token_ && hold_.advance(dt)) app_.session().apply(cmd::Press{cell_->coordinate});
    if (returning_) {
        const double t = std::min(1.0, static_cast<double>(now - return_start_) / kReturnMs);
        // Fast at first, then slowing: 60 ms into the 120, t is 0.5 and ease is 0.75, so three
        // quarters of the way is done.
        const double ease = 1 - (1 - t) * (1 - t);
        move((return_from_ + (QPointF(home_) - return_from_) * ease).toPoint());
        if (t >= 1) returning_ = false;
    }
    // Read last, because the long press above may have retired this view and the glide may just
    // have ended.
    step_running_ = is_pressing_ || returning_;
    return step_running_;
}

void CellView::start_return(std::int64_t now) {
    return_from_ = QPointF(pos());
    return_start_ = now;
    // A pixel or less is not worth a glide; the view then snaps home at once.
    returning_ = distance(return_from_, QPointF(home_)) > 1;
    if (!returning_) move(home_);
    if (returning_ && !step_running_) {
        step_running_ = true;
        app_.frames().add(this, [this](std::int64_t t) { return frame_step(t); });
    }
}

void CellView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !is_dragging_) return;
    Services& s = app_.services();
    const std::int64_t now = app_.frames().now_ms();
    is_dragging_ = false;
    const QPointF dropped_at = QPointF(pos());
    const double d = distance(dropped_at, press_pos_);
    // Kept to tell after the drop whether this cell still holds the same module.
    const ModulePtr before = cell_->data;
    CellPtr me = cell_;  // the drop may rebuild the board and retire this view
    const Coord at_cell = me->coordinate;
    const QPointF at = e->scenePosition();
    // Both limits must hold. A slow press, or a quick one that moved too far, can at most select
    // the cell.
    const bool tap = now - last_click_time_ < gesture::tap_ms && d < gesture::tap_move_px;
    // A drag that ends over another place leaves nothing selected here: the cell
    // it left may hold another module now, which a later tap must not click.
    const bool dragged_away = start_send_flag_ && !home_rect_in_window().contains(QPoint(
                                                      static_cast<int>(at.x()), static_cast<int>(at.y())));

    // The drop is decided at the home position, so this view never catches its own drop.
    move(home_);
    // The pointer is given in window coordinates, the same as home_rect_in_window(), so the
    // receiving views can compare the two directly.
    s.event_manager.send(EventId::MOVE_CELL, {CellDrag{PointerPos{at.x(), at.y()}, me}});

    // When the cell's module is unchanged, the view goes back to where it was let go and glides
    // home from there. After a drop that changed the cell it stays at home.
    if (token_ && me->data == before && before && d > 1) {
        move(dropped_at.toPoint());
        start_return(now);
    }
    last_click_time_ = 0;
    if (token_) {
        const bool kept = tap ? acted(app_.session().apply(cmd::Tap{at_cell}))
                              : !dragged_away && acted(app_.session().apply(cmd::Select{at_cell}));
        if (!kept) clear_selection();
        // The frame shows whenever the run holds this cell selected, so the player always
        // sees that the next tap here is a second tap.
        if (kept && s.game.now_select_cell == me) {
            selected_ = true;
            update();
        }
    }
    is_pressing_ = false;
    start_send_flag_ = false;
    // Sent even when this view has been retired, since other views may still be highlighted from
    // the start event.
    s.event_manager.send(EventId::MOVE_CELL_END, {});
}

// Runs in the view that receives the drop, so the dragged cell is the source and this cell the
// target. Merge and fight have a sound; other results pass in silence.
void CellView::on_move_cell(const PointerPos& at, const CellPtr& dragged) {
    if (!dragged || !dragged->data || dragged == cell_) return;
    if (!home_rect_in_window().contains(QPoint(static_cast<int>(at.x), static_cast<int>(at.y)))) return;
    const CommandResult r = app_.session().apply(cmd::Drop{dragged->coordinate, cell_->coordinate});
    const std::string result = r.data.value("result", "");
    if (result == drop_result_name(DropResult::merge))
        app_.music().play_sfx("merge");
    else if (result == drop_result_name(DropResult::fight))
        app_.music().play_sfx("fight");
}

void CellView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outer half of the 4 px highlight pen, which the widget's edge
    // would otherwise clip.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const double radius = width() * 0.12;
    const ModulePtr& m = cell_->data;
    QColor bg = m ? family_tint(*m) : QColor(0x2a, 0x2f, 0x3a);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, bg.lighter(125));
    g.setColorAt(1, bg.darker(115));
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, g);
    QPen edge(m ? bg.lighter(160) : QColor(0x3b, 0x42, 0x52), 1.5);
    p.setPen(edge);
    p.drawPath(path);
    // An empty cell ends here, so it shows neither highlight nor selection frame.
    if (!m) return;

    // Positions and sizes below are mostly fractions of the width, so the picture scales with the
    // cell.
    const double s = width();
    QFont f = font();
    // The picture.
    f.setPixelSize(static_cast<int>(s * 0.34));
    p.setFont(f);
    p.drawText(QRectF(0, s * 0.10, s, s * 0.42), Qt::AlignCenter, look_.picture);
    // Name, in the module's colour when it has one.
    QColor name_color(0xf4, 0xf1, 0xe8);
    if (m->show_color.set)
        name_color =
            QColor::fromRgbF(static_cast<float>(m->show_color.r), static_cast<float>(m->show_color.g),
                             static_cast<float>(m->show_color.b), static_cast<float>(m->show_color.a));
    const bool two_lines = look_.name.contains('\n');
    f.setBold(true);
    // At 80 px a one-line name asks for about 12 px and a two-line name for 10.
    f.setPixelSize(readable_px(f, look_.name, s - 8, s * (two_lines ? 0.13 : 0.15)));
    p.setFont(f);
    const QRectF name_rect(2, s * 0.50, s - 4, s * 0.30);
    // A dark band keeps coloured names readable on every family's tint.
    const QRectF band = p.boundingRect(name_rect, Qt::AlignCenter, look_.name).adjusted(-5, -1, 5, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(band, 4, 4);
    // Without this reset the highlight and selection shapes at the end would be filled with the
    // band's dark colour.
    p.setBrush(Qt::NoBrush);
    p.setPen(name_color);
    p.drawText(name_rect, Qt::AlignCenter, look_.name);
    // Level, top left.
    f.setPixelSize(readable_px(f, look_.level, s * 0.6, s * 0.12));
    p.setFont(f);
    p.setPen(QColor(0xff, 0xd8, 0x6b));
    p.drawText(QRectF(s * 0.08, s * 0.05, s * 0.6, s * 0.16), Qt::AlignLeft | Qt::AlignVCenter, look_.level);
    // Remarks along the bottom.
    f.setBold(false);
    f.setPixelSize(readable_px(f, look_.remark, s * 0.64, s * 0.12));
    p.setFont(f);
    if (look_.remark_shown) {
        p.setPen(QColor(0xff, 0xff, 0xff));
        p.drawText(QRectF(s * 0.3, s * 0.78, s * 0.64, s * 0.18), Qt::AlignRight | Qt::AlignVCenter,
                   look_.remark);
    }
    if (look_.left_remark_shown) {
        f.setPixelSize(readable_px(f, look_.left_remark, s * 0.6, s * 0.12));
        p.setFont(f);
        p.setPen(QColor(0x9c, 0xe2, 0xff));
        p.drawText(QRectF(s * 0.08, s * 0.78, s * 0.6, s * 0.18), Qt::AlignLeft | Qt::AlignVCenter,
                   look_.left_remark);
    }
    // Status icons: three down the right edge, clear of the picture and a short name;
    // a fourth under the level.
    const double icon = s * 0.23;
    int shown = 0;
    for (const QString& name : look_.icons) {
        const std::string key = name.toStdString();
        // An icon without a look takes no place, which is why the box depends on shown and not on
        // the slot. At 100 px the first three boxes start at y 3, 27 and 51.
        if (!status_look(key)) continue;
        const QRectF box = shown < 3
                               ? QRectF(s * 0.97 - icon, s * 0.03 + shown * (icon + s * 0.01), icon, icon)
                               : QRectF(s * 0.03, s * 0.22, icon, icon);
        paint_status_icon(p, box, key);
        ++shown;
    }
    if (highlighted_) {
        p.setPen(QPen(QColor(0x6c, 0xff, 0x8a), 4));
        p.drawPath(path);
    }
    // Drawn last and a pixel further in, so a rim of the highlight stays visible if both are on.
    if (selected_) {
        p.setPen(QPen(QColor(0xff, 0xd4, 0x3b), 4));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    }
}

}  // namespace fief::app
