// Wonders in a run: the answer to the bout cycle's wonder question, the
// contribution of the stores, and the wonder screen's browsing.
#pragma once

#include <cstdint>
#include <string>

#include "core/run/wonder.h"

namespace fief {

class GameMainData;

// Handles the answer; raises game_start of the main screen when done.
void spectacle_create(bool yes);

// Weighted value of the eight stores, scaled by the run's spectacle_buff percentage.
std::int64_t spectacle_contribution(const GameMainData& run);

// The wonder screen: every permanent record in order, starting at the chosen one.
class SpectacleBrowser {
  public:
    SpectacleBrowser();
    SpectaclePtr shown() const;
    void previous();
    void next();
    // Makes the shown wonder the run's chosen one, whatever its state.
    void select();
    std::string progress_text() const;
    bool empty() const { return size_ == 0; }

  private:
    std::size_t index_ = 0;
    std::size_t size_ = 0;
};

extern const char* const spectacle_help_text;

}  // namespace fief
