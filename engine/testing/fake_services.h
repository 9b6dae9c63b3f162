// A drill's outside world for tests: the doubles bundled as the services a question window takes.
#pragma once

#include <vector>

#include "drill_services.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "recording_media_control.h"
#include "scripted_random.h"

namespace drill::testing {

struct Rig {
  FakeClock clock;
  ScriptedRandom random;
  FakeDialogs dialogs;
  RecordingMediaControl media;
  int endProgramCalls = 0;

  DrillServices Services() { return {clock, random, dialogs, media, [this] { ++endProgramCalls; }}; }
};

// The random values with which the one-digit drill draws a op c: whole numbers 1 to 9 come
// from the whole part of r * 9, "+" from r below one half.
inline std::vector<float> OneDigitDraw(int a, char op, int c) {
  return {(a - 0.5f) / 9.0f, op == '+' ? 0.25f : 0.75f, (c - 0.5f) / 9.0f};
}

}  // namespace drill::testing
