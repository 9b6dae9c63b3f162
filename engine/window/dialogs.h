// The modal questions a program asks; injected so the windows run in tests without a person.
#pragma once

#include <string>

class QWidget;

namespace drill {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A prompt with one entry field, "OK" and "キャンセル": the typed text, or empty on cancel.
  virtual std::u16string InputBox(QWidget* parent, const std::u16string& prompt, const std::u16string& title) = 0;
  // "おわります。いいですか？" with Yes and No under `title`: true only for Yes.
  virtual bool ConfirmEnd(QWidget* parent, const std::u16string& title) = 0;
  // A notice for the teacher with a single OK, such as a record that could not be saved.
  virtual void Notify(QWidget* parent, const std::u16string& title, const std::u16string& text) = 0;
};

}  // namespace drill
