// Per-frame steps for drags, long presses and fades. The frame timer runs only
// while a step is active, so an idle screen costs nothing; tests switch the
// timer off and call tick() themselves after moving their clock.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ports/clock.h"

namespace fief::app {

class FrameDriver : public QObject {
    Q_OBJECT
  public:
    // A step gets the clock's milliseconds and returns false when it is done.
    using Step = std::function<bool(std::int64_t now_ms)>;

    explicit FrameDriver(const Clock& clock, bool manual);

    // Runs `step` every frame until it returns false or `owner` is destroyed.
    void add(QObject* owner, Step step);
    // One frame: every active step runs once.
    void tick();
    std::size_t active() const { return steps_.size(); }
    bool timer_running() const { return timer_.isActive(); }
    std::int64_t now_ms() const { return clock_.now_ms(); }

  private:
    struct Entry {
        QPointer<QObject> owner;
        Step step;
    };
    const Clock& clock_;
    bool manual_;
    QTimer timer_;
    std::vector<Entry> steps_;
};

// Opacity of a fade that rises to 1 over `in_ms`, then falls to 0 over `out_ms`.
double fade_in_out(std::int64_t elapsed_ms, std::int64_t in_ms, std::int64_t out_ms);

}  // namespace fief::app
