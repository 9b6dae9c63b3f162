// The sound module the programs load once their window is up: the SDL2_mixer media control.
#include "lazy_media_control.h"
#include "sdl_media_control.h"

extern "C" __attribute__((visibility("default"))) drill::MediaControl* drill_create_media_control() {
  return new drill::SdlMediaControl();
}
