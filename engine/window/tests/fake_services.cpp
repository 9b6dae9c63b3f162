/*
 * Implements the scripted dialogs. Each call is first recorded in its list, then the next answer
 * is taken from the front of its queue. When the queue is empty, an input box returns empty text
 * and an end question returns false. It also computes random draws and expected cue settings.
 */
#include "fake_services.h"

#include "qt_dialogs.h"

namespace drill::testing {

std::u16string FakeDialogs::InputBox(QWidget*, const std::u16string& prompt, const std::u16string& title) {
  inputBoxes.push_back({prompt, title});
  if (inputs.empty()) return {};
  std::u16string typed = inputs.front();
  inputs.pop_front();
  return typed;
}

bool FakeDialogs::ConfirmEnd(QWidget*, const std::u16string& title) {
  endQuestions.push_back({kEndQuestion, title});
  if (confirms.empty()) return false;
  const bool yes = confirms.front();
  confirms.pop_front();
  return yes;
}

void FakeDialogs::Notify(QWidget*, const std::u16string& title, const std::u16string& text) {
  notices.push_back({text, title});
}

// Each random value is the midpoint of its ninth. For example, a = 3 gives r = 2.5/9, so r * 9 =
// 2.5, clear of both whole-number edges.
std::vector<float> OneDigitDraw(int a, char op, int c) {
  // Whole numbers 1 to 9 come from the whole part of r * 9; "+" from r below one half.
  return {(a - 0.5f) / 9.0f, op == '+' ? 0.25f : 0.75f, (c - 0.5f) / 9.0f};
}

// The expected order is the leading commands, then the file name when the cue has one, then the
// trailing commands.
std::vector<RecordingMediaControl::Setting> CueSettings(const Cue& cue) {
  using P = RecordingMediaControl::Property;
  std::vector<RecordingMediaControl::Setting> settings;
  for (const auto& command : cue.leading) settings.push_back({P::Command, command});
  if (cue.file) settings.push_back({P::FileName, *cue.file});
  for (const auto& command : cue.trailing) settings.push_back({P::Command, command});
  return settings;
}

}  // namespace drill::testing
