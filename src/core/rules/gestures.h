// What the board's gestures do to the run: drops (move, merge, fight, swap),
// taps and long presses, the sell zone and the delete button. The cell views
// and the driver both call these.
#pragma once

#include "core/run/cell.h"

namespace fief {

enum class DropResult { none, move, merge, fight, swap };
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
// The drop on the sell zone: refuses modules of cost 0, else asks before deleting.
// True when the question was asked.
bool sell_cell(Coord c);
// The delete button on the selected cell: asks before deleting; true when it asked.
bool delete_selected();
// Takes a module off the board for good: unique name, buffs, then the cell.
void remove_module(const CellPtr& cell);

}  // namespace fief
