/*
 * Keeps one bitmap per module kind in step with the board's cells, keeps discarded cells alive
 * while a walk is open, and turns coordinates into map keys and back. Attaching gives each cell a
 * link to the index and its slot, and moved then updates the bits from kind changes. A rebuild
 * must detach before it retires the old cells, because detaching walks the very vector that
 * retiring empties.
 */
#include "core/run/cell.h"

#include <charconv>
#include <iterator>

namespace fief {

// Only links that still point here are cut, so a cell that another index has since taken over
// keeps its new link.
void CellIndex::detach() {
    if (cells_) {
        for (const CellPtr& cell : *cells_)
            if (cell && cell->index_ == this) cell->index_ = nullptr;
    }
    cells_ = nullptr;
    slots_ = 0;
    for (auto& words : bits_) words.clear();
}

void CellIndex::attach(const std::vector<CellPtr>& cells) {
    detach();
    cells_ = &cells;
    slots_ = cells.size();
    // Rounds up to whole 64-bit words: 20 cells need one word, 65 need two.
    for (auto& words : bits_) words.assign((slots_ + 63) / 64, 0);
    for (std::size_t slot = 0; slot < slots_; ++slot) {
        Cell& cell = *cells[slot];
        // A cell still linked to another index first clears its bits there, or that index would go
        // on listing it.
        if (cell.index_ && cell.index_ != this) cell.index_->moved(cell.slot_, cell.kinds_, 0);
        cell.index_ = this;
        cell.slot_ = slot;
        moved(slot, 0, cell.kinds_);
    }
}

// Slot 70 is bit 6 of word 1. After a detach slots_ is 0, so late reports are ignored.
void CellIndex::moved(std::size_t slot, std::uint8_t before, std::uint8_t after) {
    if (before == after || slot >= slots_) return;
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    for (std::size_t k = 0; k < cell_kind_count; ++k) {
        const std::uint8_t mask = static_cast<std::uint8_t>(1u << k);
        if (after & mask)
            bits_[k][slot / 64] |= bit;
        else if (before & mask)
            bits_[k][slot / 64] &= ~bit;
    }
}

namespace {
thread_local std::vector<CellPtr> retired_cells;
}  // namespace

void CellWalkScope::retire(std::vector<CellPtr>& cells) {
    if (open_ != 0) {
        retired_cells.insert(retired_cells.end(), std::make_move_iterator(cells.begin()),
                             std::make_move_iterator(cells.end()));
        has_retired_ = true;
    }
    cells.clear();
}

void CellWalkScope::release_retired() {
    // Freed outside the list: a cell's end may not reach back into it.
    std::vector<CellPtr> done;
    done.swap(retired_cells);
    has_retired_ = false;
    done.clear();
}

std::string coord_key(std::int64_t x, std::int64_t y) { return std::to_string(x) + "," + std::to_string(y); }

// Both numbers must fill their side of the first comma, so "1,2,3" and "1, 2" fail, while "-1,2"
// parses. On failure out may already hold a new x.
bool parse_coord_key(const std::string& key, Coord& out) {
    auto comma = key.find(',');
    if (comma == std::string::npos) return false;
    const char* b = key.data();
    auto r1 = std::from_chars(b, b + comma, out.x);
    if (r1.ec != std::errc{} || r1.ptr != b + comma) return false;
    auto r2 = std::from_chars(b + comma + 1, b + key.size(), out.y);
    return r2.ec == std::errc{} && r2.ptr == b + key.size();
}

}  // namespace fief
