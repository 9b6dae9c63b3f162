#include "clock.h"

namespace drill {

float ElapsedSeconds(double start, double now) {
  // The difference is taken before it is narrowed: a steady reading of a machine that has run
  // for weeks no longer holds tenths of a second as a float.
  const double elapsed = now - start;
  return elapsed > 0.0 ? static_cast<float>(elapsed) : 0.0f;
}

}  // namespace drill
