// What the board's gestures do to the run: drops (move, merge, fight, swap),
// taps and long presses, the sell zone and the delete button. The cell views
// and the driver both call these.
#pragma once

#include <cstdint>

#include "core/run/cell.h"

namespace fief {

// How a press on a cell is told apart: the cell views read these, and the
// driver's hold counts its repetitions by them.
namespace gesture {
inline constexpr std::int64_t tap_ms = 150;         // a tap is released sooner than this
inline constexpr double tap_move_px = 10;           // and moves less than this
inline constexpr double drag_start_px = 20;         // a press becomes a drag past this
inline constexpr std::int64_t long_press_ms = 500;  // the first repetition comes after this
inline constexpr std::int64_t repeat_ms = 200;      // then one every this
}  // namespace gesture

// The clock of a held press: feed it the time since the last step; true when a
// long-press repetition is due. At most one repetition per step.
struct HoldTimer {
    std::int64_t held_ms = 0;
    bool advance(std::int64_t dt_ms) {
        held_ms += dt_ms;
        if (held_ms <= gesture::long_press_ms) return false;
        held_ms -= gesture::repeat_ms;
        return true;
    }
};

// none: nothing to drag; held: the target took the drop but nothing happened (a siege
// engine not ready or short of stores: the game shows why, the run is as it was).
enum class DropResult { none, move, merge, fight, swap, held };
const char* drop_result_name(DropResult r);

// The drop of the module on `from` onto the cell `to`.
DropResult drop_cell(Coord from, Coord to);
// A quick tap: on the selected cell it runs the module's click; then the cell is selected.
// Returns false (nothing happens) on an empty cell.
bool tap_cell(Coord c);
// A press that was too long for a tap: selects the cell only.
bool select_cell_at(Coord c);
// One repetition of a held press.
void long_press_cell(Coord c);
// Forgets the selected cell and hides its frame: the next tap only selects.
void clear_selection();
// The drop on the sell zone: refuses modules of cost 0, else asks before deleting.
// True when the question was asked.
bool sell_cell(Coord c);
// The delete button on the selected cell: asks before deleting; true when it asked.
bool delete_selected();
// Takes a module off the board for good: unique name, buffs, then the cell.
void remove_module(const CellPtr& cell);

}  // namespace fief
