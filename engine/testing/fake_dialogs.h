// Dialogs for tests: answers scripted in advance, and every question and notice remembered.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "dialogs.h"
#include "qt_dialogs.h"

namespace drill::testing {

class FakeDialogs final : public Dialogs {
 public:
  struct Asked {
    std::u16string text;  // the prompt, the end question or the notice
    std::u16string title;
    bool operator==(const Asked&) const = default;
  };

  std::u16string InputBox(QWidget*, const std::u16string& prompt, const std::u16string& title) override {
    inputBoxes.push_back({prompt, title});
    if (inputs.empty()) return {};
    std::u16string typed = std::move(inputs.front());
    inputs.pop_front();
    return typed;
  }
  bool ConfirmEnd(QWidget*, const std::u16string& title) override {
    endQuestions.push_back({kEndQuestion, title});
    if (confirms.empty()) return false;
    const bool yes = confirms.front();
    confirms.pop_front();
    return yes;
  }
  void Notify(QWidget*, const std::u16string& title, const std::u16string& text) override {
    notices.push_back({text, title});
  }

  std::deque<std::u16string> inputs;  // typed into the input boxes in turn; none left = cancel
  std::deque<bool> confirms;          // answers to the end questions in turn; none left = No
  std::vector<Asked> inputBoxes, endQuestions, notices;
};

}  // namespace drill::testing
