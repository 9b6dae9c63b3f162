// A sound module for the lazy control's tests: its control writes down each setting it is
// given and its own creation and end, where the test that loaded the module reads them.
// Built a second time with RECORDING_MODULE_GIVES_NOTHING, as a module whose entry point
// gives no control.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "media_control.h"

namespace {

std::mutex logMutex;
std::u16string logText;  // one line per event

void Write(std::u16string_view line) {
  std::lock_guard lock(logMutex);
  logText += line;
  logText += u'\n';
}

class RecordingControl final : public drill::MediaControl {
 public:
  ~RecordingControl() override { Write(u"destroyed"); }
  void SetFileName(std::u16string name) override { Write(u"file " + name); }
  void SetCommand(std::u16string_view command) override { Write(u"command " + std::u16string(command)); }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) drill::MediaControl* drill_create_media_control() {
#ifdef RECORDING_MODULE_GIVES_NOTHING
  Write(u"asked, gave nothing");
  return nullptr;
#else
  Write(u"created");
  return new RecordingControl();
#endif
}

// The log so far, copied under the lock (the control may be writing on its own thread): up to
// `capacity` characters into `out`; returns the whole log's length.
extern "C" __attribute__((visibility("default"))) std::size_t recording_module_log(char16_t* out,
                                                                                  std::size_t capacity) {
  std::lock_guard lock(logMutex);
  logText.copy(out, capacity);
  return logText.size();
}

extern "C" __attribute__((visibility("default"))) void recording_module_clear() {
  std::lock_guard lock(logMutex);
  logText.clear();
}
