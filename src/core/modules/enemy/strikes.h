// What enemies do to the board: strikes on soldiers, assassinations, demolition.
// Every walk goes over a snapshot of the cells, since a strike may empty a cell
// and let a waiting module take another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/run/cell.h"
#include "core/util/kept_buffer.h"

namespace fief {

class Enemy;

// Shown cells taken at one moment, in layout order, held by address: the open
// walk keeps any cell a rebuilt board lets go alive until it closes. Its buffer
// is kept for the next snapshot of the thread; snapshots may nest (a strike that
// places a waiting enemy whose arrival walks the board again).
class CellSnapshot {
  public:
    void push_back(Cell* cell) { cells_->push_back(cell); }
    template <class Pred>
    void remove_if(Pred pred) {
        std::erase_if(*cells_, pred);
    }
    bool empty() const { return cells_->empty(); }
    std::size_t size() const { return cells_->size(); }
    Cell* operator[](std::size_t i) const { return (*cells_)[i]; }
    auto begin() const { return cells_->begin(); }
    auto end() const { return cells_->end(); }

  private:
    CellWalkScope walk_;
    KeptBuffer<Cell*> cells_;
};

// Shown cells holding a soldier (or an enemy), in layout order, taken now.
CellSnapshot soldier_cells();
CellSnapshot enemy_cells();

// Clears a soldier: the cell shows nothing and the map entry goes, but no waiting
// module is placed. Only when the cell still holds that very soldier.
void clear_soldier(Cell& cell, const ModulePtr& soldier);
// sub_cp(x) on the soldier of `cell`, cleared at 0 or less, else redrawn.
void strike_soldier(Cell& cell, std::int64_t x);

// The enemy picks a soldier at random and trades blows at a ratio n.
void assassinate(Enemy& e, std::int64_t n);
void strike_strongest(std::int64_t x);
void strike_random(std::int64_t x);
void strike_three_random(std::int64_t x);
// Three random picks among the non-unique buildings above level 1 lose a level each.
void demolish();

}  // namespace fief
