// A sound cue and PlayCue, which gives its commands to a media control in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "media_control.h"

namespace drill {

struct Cue {
  std::vector<std::u16string> leading;
  std::optional<std::u16string> file;
  std::vector<std::u16string> trailing;
};

// Leading commands, then the file name if there is one, then the trailing commands.
// Returns as soon as the last command is given: it never waits for a sound.
void PlayCue(MediaControl& control, const Cue& cue);

}  // namespace drill
