// The bout cycle: what one press of the next-bout button does to the run, in
// its fixed order. It may wait at the wonder question and resume on the answer.
#pragma once

namespace fief {

// The next-bout press. Ignored (false) without a run, while a bout is under way
// and while the wonder question is open; otherwise the bout runs, or starts and
// waits for the wonder answer.
bool next_bout_press();

}  // namespace fief
