// A clock for tests: reads whatever the test last set.
#pragma once

#include "clock.h"

namespace drill::testing {

class FakeClock final : public Clock {
 public:
  float Now() override { return now; }
  float now = 0;
};

}  // namespace drill::testing
