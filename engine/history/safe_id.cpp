/*
 * Copies the ID and replaces each UTF-16 unit below 32 or listed in kForbidden by an underscore,
 * so the length stays the same.
 */
#include "safe_id.h"

namespace drill {
namespace {

constexpr std::u16string_view kForbidden = u"\\/:*?\"<>|";

bool CannotStandInName(char16_t ch) { return ch < 32 || kForbidden.find(ch) != std::u16string_view::npos; }

}  // namespace

std::u16string SafeId(std::u16string_view id) {
  std::u16string out(id);
  for (char16_t& ch : out)
    if (CannotStandInName(ch)) ch = u'_';
  return out;
}

}  // namespace drill
