// The clock the drills time problems with: seconds since local midnight.
#pragma once

namespace drill {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since local midnight, from 0 up to (not including) 86400.
  virtual float Now() = 0;
};

// Seconds from `start` to `now`, two readings of the clock. A difference across midnight
// would come out negative; it gets the day back, so a pupil's time is always the real one.
float ElapsedSeconds(float start, float now);

}  // namespace drill
