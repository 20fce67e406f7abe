// One square of the shown board.
#pragma once

#include <memory>

#include "core/record/record.h"
#include "core/util/signal.h"

namespace fief {

struct Cell {
    Coord coordinate;
    ModulePtr data;
    Signal<> update_data;   // the view redraws
    Signal<> close_select;  // the view hides its selection frame
};

// The map key of a coordinate: "x,y".
std::string coord_key(std::int64_t x, std::int64_t y);
inline std::string coord_key(const Coord& c) { return coord_key(c.x, c.y); }
// Parses "x,y"; false when the text is not two decimal integers.
bool parse_coord_key(const std::string& key, Coord& out);

}  // namespace fief
