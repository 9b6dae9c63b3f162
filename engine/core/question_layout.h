// The question window's base layout, and a drill's layout from its profile.
#pragma once

#include "drill_profile.h"
#include "form_layout.h"

namespace drill {

// Control names of the question window that the engine drives.
namespace qw {
inline constexpr const char* kFirst = "Label(0)";
inline constexpr const char* kOperator = "Label(1)";
inline constexpr const char* kSecond = "Label(2)";
inline constexpr const char* kEquals = "Label(3)";
inline constexpr const char* kMark = "Label(4)";
inline constexpr const char* kCounter = "Label(5)";
inline constexpr const char* kDots = "Label(6)";
inline constexpr const char* kAnswer = "Text1";
inline constexpr const char* kQuotient = "Text1(0)";
inline constexpr const char* kRemainder = "Text1(1)";
inline constexpr const char* kReward = "Image4";
inline constexpr const char* kAnswerButton = "Command1";
inline constexpr const char* kNextButton = "Command2";
inline constexpr const char* kEndButton = "Command3";
}  // namespace qw

// The question window of the one-digit drill: the layout every drill starts from.
FormSpec BaseQuestionLayout();

// The base with the profile's differences and its captions.
FormSpec QuestionLayout(const DrillProfile& profile);

}  // namespace drill
