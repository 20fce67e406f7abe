// When the window writes the run save beyond the core's save at each bout press:
// when a run begins, after every completed bout, and when the window closes or the
// app is put away, so that continuing shows the run exactly as the player left it.
// Plain C++ on the services, so a test process can run the same path and be killed.
#pragma once

#include <cstdint>
#include <memory>

namespace fief {
class GameMainData;
struct Services;
}  // namespace fief

namespace fief::app {

class RunSavePoints {
  public:
    // Whenever the event loop goes idle: passes the worker's finished writes on to the
    // save manager and saves a run that has begun or finished a bout since the last
    // save. A run's first save waits for the disk: from then on there is always one.
    void at_rest(Services& s);
    // Closing or suspending: writes the run as it stands, the meta save and the
    // settings, and waits until all are on disk.
    void now(Services& s);

  private:
    // The run a player can save now, or null (none, a bout or question open, ended).
    static std::shared_ptr<GameMainData> saveable(Services& s);
    std::weak_ptr<GameMainData> saved_run_;
    std::int64_t saved_bout_ = -1;
};

}  // namespace fief::app
