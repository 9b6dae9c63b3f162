// The launcher's background music: a short cheerful tune as a Standard MIDI File.
#pragma once

#include <string>

namespace drill {

std::string MakeMenuTune();

}  // namespace drill
