// The question window of the division drills: two answer boxes with "・・・" between them.
#pragma once

#include "form_layout.h"

namespace drill {

// The differences from the base layout; the two drills differ only in the window's place.
LayoutVariant DivisionLayout(TwipPoint windowPlace);

}  // namespace drill
