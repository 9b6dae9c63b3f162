// PlayCue: the cue's three parts, in order.
#include "play_cue.h"

namespace drill {

void PlayCue(MediaControl& control, const Cue& cue) {
  for (const std::u16string& command : cue.leading) control.SetCommand(command);
  if (cue.file) control.SetFileName(*cue.file);
  for (const std::u16string& command : cue.trailing) control.SetCommand(command);
}

}  // namespace drill
