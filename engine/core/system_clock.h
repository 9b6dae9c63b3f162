// The machine's wall clock, read as seconds since local midnight.
#pragma once

#include "clock.h"

namespace drill {

class SystemClock final : public Clock {
 public:
  float Now() override;
};

}  // namespace drill
