/*
 * Runs the registered steps against one clock reading per frame, starting the timer when a step is
 * added and stopping it when none remain.
 */
#include "app/frame_driver.h"

#include <algorithm>

namespace fief::app {

FrameDriver::FrameDriver(const Clock& clock, bool manual) : clock_(clock), manual_(manual) {
    timer_.setInterval(16);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameDriver::tick);
}

void FrameDriver::add(QObject* owner, Step step) {
    steps_.push_back({owner, std::move(step)});
    if (!manual_ && !timer_.isActive()) timer_.start();
}

void FrameDriver::tick() {
    const std::int64_t now = clock_.now_ms();
    // Steps may add steps: run the ones present now, keep the rest for the next frame.
    auto current = std::move(steps_);
    // A moved-from vector has no guaranteed content, and steps may call add() during the loop.
    steps_.clear();
    std::vector<Entry> keep;
    for (auto& e : current) {
        if (!e.owner) continue;
        // The owner is checked again because the step itself may have destroyed it.
        if (e.step(now) && e.owner) keep.push_back(std::move(e));
    }
    keep.insert(keep.end(), std::make_move_iterator(steps_.begin()), std::make_move_iterator(steps_.end()));
    steps_ = std::move(keep);
    if (steps_.empty()) timer_.stop();
}

// With 200 ms in and 800 ms out, 100 gives 0.5, 600 gives 0.5 and 1000 gives 0. Zero durations
// never reach a division.
double fade_in_out(std::int64_t elapsed, std::int64_t in_ms, std::int64_t out_ms) {
    if (elapsed <= 0) return 0;
    if (elapsed < in_ms) return static_cast<double>(elapsed) / static_cast<double>(in_ms);
    const std::int64_t out = elapsed - in_ms;
    if (out >= out_ms) return 0;
    return 1.0 - static_cast<double>(out) / static_cast<double>(out_ms);
}

}  // namespace fief::app
