/*
 * Looks up controls by name and builds a drill's window from a base layout plus a variant's
 * differences. ApplyVariant edits its own copy of the base in a fixed order: the window's place
 * and size, then removals, additions, per-control changes and finally the tab order.
 */
#include "form_layout.h"

#include <algorithm>

namespace drill {

const ControlSpec* FormSpec::Find(std::string_view name) const {
  auto it = std::find_if(controls.begin(), controls.end(), [&](const ControlSpec& c) { return c.name == name; });
  return it == controls.end() ? nullptr : &*it;
}

ControlSpec* FormSpec::Find(std::string_view name) {
  return const_cast<ControlSpec*>(static_cast<const FormSpec*>(this)->Find(name));
}

FormSpec ApplyVariant(FormSpec form, const LayoutVariant& variant) {
  if (variant.place) form.place = *variant.place;
  if (variant.client) form.client = *variant.client;
  for (const auto& name : variant.removed)
    std::erase_if(form.controls, [&](const ControlSpec& c) { return c.name == name; });
  for (const auto& added : variant.added) form.controls.push_back(added);
  // Changes run after additions, so a change row may name a control that the same variant added.
  for (const auto& change : variant.changes) {
    ControlSpec* c = form.Find(change.name);
    if (!c) continue;
    if (change.place) c->place = *change.place;
    if (change.size) c->size = *change.size;
    if (change.fontpt) c->fontpt = *change.fontpt;
    if (change.caption) c->caption = *change.caption;
  }
  if (!variant.taborder.empty()) form.taborder = variant.taborder;
  return form;
}

}  // namespace drill
