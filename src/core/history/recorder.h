// Where a run's history is made: the run start, the end of every bout, the end
// screen and the win, and leaving a run for good. The bout cycle, the end of a
// run and the run start call these, so the driver keeps a history as the app does.
#pragma once

#include <string>
#include <vector>

#include "core/history/run_history.h"
#include "core/save/json_fields.h"

namespace fief {

class GameMainData;

// The territory as a sample: life, five stores, the strongest soldier, enemy life, next wave's budget.
BoutSample sample_run(const GameMainData& run);
// The entry the run would get if it ended now with `result`.
RunEntry history_entry(GameMainData& run, RunResult result);
// The module classes on the board and in the queue.
std::vector<std::string> classes_on_board(const GameMainData& run);

// The run's saved record without its history log (its id, start day and samples,
// which a run played with the history off lacks): two runs played alike from the
// same seed compare equal.
OrderedJson comparable_record(GameMainData& run);

// A run is about to replace the current one (or the saved one): an unfinished run
// is recorded as abandoned. Call before the new record exists.
void history_before_new_run();
// A new run begins its log: an id, the day and its first sample.
void history_run_began(GameMainData& run);
// The end of a bout: one more sample, and the classes met.
void history_bout_ended(GameMainData& run);
// The run was lost or won: its entry is written.
void history_run_finished(GameMainData& run, RunResult result);
// The run is left and its save emptied: unfinished, it is recorded as abandoned.
void history_run_left(GameMainData* run);

}  // namespace fief
