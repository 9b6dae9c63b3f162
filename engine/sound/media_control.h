// The window's invisible media control: two properties, and nothing is ever read back.
#pragma once

#include <string>
#include <string_view>

namespace drill {

class MediaControl {
 public:
  virtual ~MediaControl() = default;
  // The media file that the next "Open" opens and that "Sound" plays: a bare name is
  // looked up in the current folder.
  virtual void SetFileName(std::u16string name) = 0;
  // Runs the media command of that name at once ("close", "Stop", "Open", "Sound",
  // "Play"; any case). A command that cannot be carried out does nothing.
  virtual void SetCommand(std::u16string_view command) = 0;
};

}  // namespace drill
