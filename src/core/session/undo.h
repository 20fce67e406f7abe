// The undo history of a session: the run as it was before each move that can
// be taken back (bounded), and why the last change cannot be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace fief {

class GameMainData;

class UndoHistory {
  public:
    // The run at one moment: its record as a save writes it and the random source.
    struct Point {
        std::string record;
        std::string random;
        std::int64_t bout = 0;
        std::weak_ptr<GameMainData> run;
        friend bool operator==(const Point& a, const Point& b) {
            return a.record == b.record && a.random == b.random;
        }
    };

    explicit UndoHistory(std::size_t depth) : depth_(depth) {}

    // The current run now; a point with an empty record between runs.
    static Point here();

    // A command changed the run from `before` to `after`: it is kept for undo when
    // `why_not` is empty, else the history is forgotten and `why_not` is the reason.
    void changed(Point before, Point after, std::string why_not);
    // Puts the run back as it was before the last kept move; false, with why, when it cannot.
    bool undo(std::string& why);
    std::size_t size() const { return steps_.size(); }

  private:
    struct Step {
        Point before, after;
    };
    std::size_t depth_;
    std::deque<Step> steps_;
    std::string why_not_ = "nothing to undo";
};

}  // namespace fief
