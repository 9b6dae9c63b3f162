// The constants that tell one drill program from another.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "form_layout.h"
#include "problem_set.h"

namespace drill {

struct DrillProfile {
  std::u16string formcaption;   // question window caption
  std::u16string levelcaption;  // Label4, the level line
  std::u16string headcaption;   // Label3, the heading in 【】
  std::u16string msgtitle;      // title of both end questions
  std::u16string prefix;        // history path before the ID: "rirekidata\F" and the program
  int boxes = 1;                // 1: Text1; 2: quotient Text1(0) and remainder Text1(1)
  bool norepeat = false;        // redraw a problem whose text an earlier problem had
  std::function<std::unique_ptr<ProblemSet>()> problemset;
  LayoutVariant formlayout;     // differences from the base question window
  TwipPoint resultsplace;       // the results window's place on the screen
};

}  // namespace drill
