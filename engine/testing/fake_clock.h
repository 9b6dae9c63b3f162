// A clock for tests: time passes as the test sets `now`; the wall clock can be stepped apart from it.
#pragma once

#include <cmath>

#include "clock.h"

namespace drill::testing {

class FakeClock final : public Clock {
 public:
  // The wall clock shows `now` moved by `wallStep`, wrapped into one day.
  float TimeOfDay() override {
    const double day = std::fmod(now + wallStep, 86400.0);
    return static_cast<float>(day < 0 ? day + 86400.0 : day);
  }
  double Steady() override { return now; }
  double now = 0;       // seconds passed, as the steady clock counts them
  double wallStep = 0;  // how far the wall clock has been set on (back when negative)
};

}  // namespace drill::testing
