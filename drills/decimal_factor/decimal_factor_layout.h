// The question window of the decimal-factor drills: larger problem labels and a wide answer box.
#pragma once

#include "form_layout.h"

namespace drill {

// The rows in which the two drills' tables differ.
struct DecimalFactorOwnRows {
  TwipPoint window;
  int answerButtonTop = 0;  // Command1
  TwipPoint reward;         // Image4
  TwipSize rewardSize;
};

// The differences from the base layout.
LayoutVariant DecimalFactorLayout(const DecimalFactorOwnRows& own);

}  // namespace drill
