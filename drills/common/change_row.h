// One row of a layout-differences table, written the way the table reads: name, place, size, font.
#pragma once

#include <string>
#include <utility>

#include "form_layout.h"

namespace drill {

class ChangeRow {
 public:
  explicit ChangeRow(std::string name) { change_.name = std::move(name); }
  ChangeRow& At(int left, int top) { change_.place = TwipPoint{left, top}; return *this; }
  ChangeRow& Sized(int width, int height) { change_.size = TwipSize{width, height}; return *this; }
  ChangeRow& Font(double pt) { change_.fontpt = pt; return *this; }
  ChangeRow& Caption(std::u16string text) { change_.caption = std::move(text); return *this; }
  operator ControlChange() const { return change_; }

 private:
  ControlChange change_;
};

}  // namespace drill
