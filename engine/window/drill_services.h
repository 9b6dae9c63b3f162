// What a drill's windows reach outside themselves: injected so tests can stand in for each.
#pragma once

#include <functional>

#include "clock.h"
#include "dialogs.h"
#include "media_control.h"
#include "random_source.h"

namespace drill {

struct DrillServices {
  Clock& clock;
  RandomSource& random;
  Dialogs& dialogs;
  MediaControl& media;     // the question window's MMControl1
  std::function<void()> endProgram;  // called once the results window has closed for good
};

}  // namespace drill
