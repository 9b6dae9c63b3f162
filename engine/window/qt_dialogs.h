// The real dialogs: our input box and Qt's message boxes in Japanese.
#pragma once

#include "dialogs.h"

namespace drill {

class QtDialogs final : public Dialogs {
 public:
  std::u16string InputBox(QWidget* parent, const std::u16string& prompt, const std::u16string& title) override;
  bool ConfirmEnd(QWidget* parent, const std::u16string& title) override;
  void Notify(QWidget* parent, const std::u16string& title, const std::u16string& text) override;
};

// The end question every program asks, exactly: no icon, Yes the default.
inline constexpr const char16_t* kEndQuestion = u"おわります。いいですか？";

}  // namespace drill
