// Checks a built window against its layout table, control by control.
#pragma once

#include <QWidget>

#include "form_builder.h"
#include "form_layout.h"

namespace drill::testing {

// Every control: geometry relative to the client area, font, colours, alignment, border,
// visibility and caption; the window's caption, client geometry and title-bar-only frame;
// and that nothing else was built. Reports through GoogleTest.
void ExpectBuiltAsSpecified(const QWidget& window, const BuiltForm& form, const FormSpec& table);

// The controls that take the focus by Tab, in the order Tab visits them from the first.
std::vector<std::string> TabSequence(const QWidget& window);

}  // namespace drill::testing
