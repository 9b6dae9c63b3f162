#include "clock.h"

namespace drill {

float ElapsedSeconds(float start, float now) {
  float elapsed = now - start;
  if (elapsed < 0.0f) elapsed += 86400.0f;
  return elapsed;
}

}  // namespace drill
