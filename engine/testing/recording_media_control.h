// A media control for tests: remembers every property set, in order, and plays nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "media_control.h"
#include "play_cue.h"

namespace drill {

class RecordingMediaControl : public MediaControl {
 public:
  enum class Property { FileName, Command };
  struct Setting {
    Property property;
    std::u16string value;
    bool operator==(const Setting&) const = default;
  };

  void SetFileName(std::u16string name) override {
    settings_.push_back({Property::FileName, std::move(name)});
  }
  void SetCommand(std::u16string_view command) override {
    settings_.push_back({Property::Command, std::u16string(command)});
  }

  const std::vector<Setting>& Settings() const { return settings_; }
  void Clear() { settings_.clear(); }

 private:
  std::vector<Setting> settings_;
};

// The settings a cue leaves on the media control, in order.
inline std::vector<RecordingMediaControl::Setting> CueSettings(const Cue& cue) {
  using P = RecordingMediaControl::Property;
  std::vector<RecordingMediaControl::Setting> settings;
  for (const auto& command : cue.leading) settings.push_back({P::Command, command});
  if (cue.file) settings.push_back({P::FileName, *cue.file});
  for (const auto& command : cue.trailing) settings.push_back({P::Command, command});
  return settings;
}

}  // namespace drill
