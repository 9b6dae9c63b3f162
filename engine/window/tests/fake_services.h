// Stand-ins for a drill's outside world: a settable clock, scripted dialogs, and a rig
// that bundles them with a scripted random source and a recording media control.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "clock.h"
#include "dialogs.h"
#include "drill_services.h"
#include "play_cue.h"
#include "recording_media_control.h"
#include "scripted_random.h"

namespace drill::testing {

class FakeClock final : public Clock {
 public:
  float Now() override { return now; }
  float now = 0;
};

class FakeDialogs final : public Dialogs {
 public:
  struct Asked {
    std::u16string prompt;  // the end question's text for ConfirmEnd, the notice's text for Notify
    std::u16string title;
  };

  std::u16string InputBox(QWidget*, const std::u16string& prompt, const std::u16string& title) override;
  bool ConfirmEnd(QWidget*, const std::u16string& title) override;
  void Notify(QWidget*, const std::u16string& title, const std::u16string& text) override;

  std::deque<std::u16string> inputs;  // typed into the input boxes in turn; empty = cancel
  std::deque<bool> confirms;          // answers to the end questions in turn; none left = No
  std::vector<Asked> inputBoxes, endQuestions, notices;
};

// The random values with which OneDigitAddSubSet draws a op c.
std::vector<float> OneDigitDraw(int a, char op, int c);

// The settings a cue leaves on the media control, in order.
std::vector<RecordingMediaControl::Setting> CueSettings(const Cue& cue);

struct Rig {
  FakeClock clock;
  ScriptedRandom random;
  FakeDialogs dialogs;
  RecordingMediaControl media;
  int endProgramCalls = 0;

  DrillServices Services() { return {clock, random, dialogs, media, [this] { ++endProgramCalls; }}; }
};

}  // namespace drill::testing
