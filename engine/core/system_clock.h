// The machine's clocks: the wall clock as seconds since local midnight, and its monotonic clock.
#pragma once

#include "clock.h"

namespace drill {

class SystemClock final : public Clock {
 public:
  float TimeOfDay() override;
  double Steady() override;
};

}  // namespace drill
