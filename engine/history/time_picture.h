// The two written forms of a problem's time: the history file's and the results cell's.
#pragma once

#include <string>

namespace drill {

// Both round to tenths by the time's 7-significant-digit decimal value (the value its
// SignedText shows, so a float held a hair below a half counts as the half), halves away
// from zero.

// "#####.#": the whole part without leading zeros (nothing for 0), always the point, the
// tenths digit unless it is 0: 12 -> "12.", 0.34 -> ".3", 0 -> ".", 9.96 -> "10.".
std::u16string HistoryTimeText(float seconds);

// The time written with "0.0", read back and written with SignedText: 2 -> " 2",
// 0.4 -> " .4", 9.96 -> " 10", 0.04 -> " 0", -12.34 -> "-12.3".
std::u16string ResultsTimeText(float seconds);

}  // namespace drill
