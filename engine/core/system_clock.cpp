/*
 * Gives the local wall-clock time as float seconds since midnight, held inside [0, 86400), and the
 * monotonic clock as double seconds since its own epoch.
 */
#include "system_clock.h"

#include <chrono>
#include <ctime>

namespace drill {

float SystemClock::TimeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  // The sub-second part is the full epoch time minus the whole seconds broken down above.
  const double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(secs);
  double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  // A leap second or a float rounding up must not reach a whole day.
  if (seconds >= 86400.0) seconds = 86399.99;
  if (seconds < 0.0) seconds = 0.0;
  auto reading = static_cast<float>(seconds);
  if (reading >= 86400.0f) reading = 86399.99f;
  return reading;
}

double SystemClock::Steady() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace drill
