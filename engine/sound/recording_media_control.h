// A media control for tests: remembers every property set, in order, and plays nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "media_control.h"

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

}  // namespace drill
