// The question window of the decomposition drills: whole, equals sign, given part, "+", answer box.
#pragma once

#include <string>

#include "form_layout.h"

namespace drill {

// The rows in which the two drills' tables differ.
struct DecompositionOwnRows {
  std::u16string equals;  // Label(3)'s caption
  TwipPoint reward;       // Image4
  TwipSize rewardSize;
};

// The differences from the base layout.
LayoutVariant DecompositionLayout(const DecompositionOwnRows& own);

}  // namespace drill
