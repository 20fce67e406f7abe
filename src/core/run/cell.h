// One square of the shown board, and the per-kind lists of a board's cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/record/record.h"
#include "core/util/signal.h"

namespace fief {

// The kinds of module that the bout looks for across the board, as bits: set from
// the module when it lands on a cell (see set_cell_module), never asked again there.
enum CellKind : std::uint8_t {
    cell_kind_soldier = 1u << 0,
    cell_kind_enemy = 1u << 1,
    // A building that may stand more than once (the unique ones are never demolished).
    cell_kind_plain_building = 1u << 2,
};
inline constexpr std::size_t cell_kind_count = 3;

// Which of a board's shown cells hold each kind, as one bit per cell in the order
// of the cells: a walk over the bits visits them in layout order, as a scan of the
// whole board would, but touches only the cells of that kind.
class CellIndex {
public:
    CellIndex() = default;
    CellIndex(const CellIndex&) = delete;
    CellIndex& operator=(const CellIndex&) = delete;
    ~CellIndex() { detach(); }

    // Takes `cells` as the indexed board: each cell reports its module's kinds from now
    // on. The cells of a previous board are let go (they may outlive it in a view).
    void attach(const std::vector<CellPtr>& cells);
    void detach();
    // True when `cells` is the board this index follows.
    bool follows(const std::vector<CellPtr>& cells) const {
        return cells_ == &cells && cells.size() == slots_;
    }

    // Calls f(slot) for every cell holding `kind`, in layout order.
    template <class F>
    void for_each(CellKind kind, F&& f) const {
        const auto& words = bits_[bit_of(kind)];
        for (std::size_t w = 0; w < words.size(); ++w) {
            for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
                f(w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
        }
    }

    // The cell in `slot` changed from modules of kinds `before` to `after`.
    void moved(std::size_t slot, std::uint8_t before, std::uint8_t after);

private:
    static std::size_t bit_of(CellKind kind) { return static_cast<std::size_t>(__builtin_ctz(kind)); }

    const std::vector<CellPtr>* cells_ = nullptr;
    std::size_t slots_ = 0;
    std::array<std::vector<std::uint64_t>, cell_kind_count> bits_;
};

// The module a cell shows. It reads as a ModulePtr; only set_cell_module writes
// it, so that the board's per-kind lists follow every change.
class CellModule {
public:
    CellModule() = default;
    CellModule(const CellModule&) = default;
    CellModule& operator=(const CellModule&) = delete;
    operator const ModulePtr&() const { return module_; }
    Module* operator->() const { return module_.get(); }
    Module& operator*() const { return *module_; }
    Module* get() const { return module_.get(); }
    explicit operator bool() const { return module_ != nullptr; }
    friend bool operator==(const CellModule& a, const ModulePtr& b) { return a.module_ == b; }
    friend bool operator==(const CellModule& a, const CellModule& b) { return a.module_ == b.module_; }
    friend bool operator==(const CellModule& a, std::nullptr_t) { return a.module_ == nullptr; }

private:
    friend void set_cell_module(Cell& cell, ModulePtr module);
    ModulePtr module_;
};

struct Cell {
    Cell() = default;
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    Coord coordinate;
    CellModule data;
    Signal<> update_data;   // the view redraws
    Signal<> close_select;  // the view hides its selection frame

private:
    friend class CellIndex;
    friend void set_cell_module(Cell& cell, ModulePtr module);
    CellIndex* index_ = nullptr;
    std::size_t slot_ = 0;
    std::uint8_t kinds_ = 0;  // of the module in data
};

// The one write of a cell's module (null empties it); the kinds are read from the
// module here (defined beside Module).
void set_cell_module(Cell& cell, ModulePtr module);
inline void set_cell_module(const CellPtr& cell, ModulePtr module) {
    if (cell) set_cell_module(*cell, std::move(module));
}

// A walk over cells held by address (see CellSnapshot). While one is open on this
// thread, the cells a board lets go (a board rebuilt as it grows, a run dropped)
// are kept, so every address a walk took stays good until the outermost closes.
class CellWalkScope {
public:
    CellWalkScope() noexcept { ++open_; }
    ~CellWalkScope() {
        if (--open_ == 0 && has_retired_) release_retired();
    }
    // A walk handed on stays open: the new holder opens its own before the old closes.
    CellWalkScope(CellWalkScope&&) noexcept : CellWalkScope() {}
    CellWalkScope(const CellWalkScope&) = delete;
    CellWalkScope& operator=(const CellWalkScope&) = delete;

    // Empties `cells`: freed now, or kept until the open walks close.
    static void retire(std::vector<CellPtr>& cells);

private:
    static void release_retired();
    static inline thread_local int open_ = 0;
    static inline thread_local bool has_retired_ = false;
};

// The map key of a coordinate: "x,y".
std::string coord_key(std::int64_t x, std::int64_t y);
inline std::string coord_key(const Coord& c) { return coord_key(c.x, c.y); }
// Parses "x,y"; false when the text is not two decimal integers.
bool parse_coord_key(const std::string& key, Coord& out);

}  // namespace fief
