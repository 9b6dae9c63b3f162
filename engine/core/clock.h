// The two clocks a drill reads: the time of day its random source is seeded from, and a clock
// that never steps, which its problems are timed on.
#pragma once

namespace drill {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since local midnight, from 0 up to (not including) 86400.
  virtual float TimeOfDay() = 0;
  // Seconds from an origin of the clock's own, never going back and never jumping: the wall
  // clock can be set back or on at any moment (an NTP correction soon after a PC boots), and
  // a problem's time must not follow it.
  virtual double Steady() = 0;
};

// Seconds from `start` to `now`, two readings of Clock::Steady(), as the record keeps them.
float ElapsedSeconds(double start, double now);

}  // namespace drill
