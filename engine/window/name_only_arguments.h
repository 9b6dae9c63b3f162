// The command line Qt is handed: the program's name and nothing else, since the programs
// take no command line and Qt would otherwise act on its own options (-qwindowtitle,
// -qwindowgeometry, -stylesheet, -reverse, -platform, ...).
#pragma once

#include <string>

namespace drill {

class NameOnlyArguments {
 public:
  NameOnlyArguments(int argc, char** argv) : name_(argc > 0 && argv && argv[0] ? argv[0] : "") {
    values_[0] = name_.data();
    values_[1] = nullptr;
  }
  NameOnlyArguments(const NameOnlyArguments&) = delete;
  NameOnlyArguments& operator=(const NameOnlyArguments&) = delete;

  // Qt keeps both for the application's lifetime: this object must outlive it.
  int& Count() { return count_; }
  char** Values() { return values_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  int count_ = 1;
  char* values_[2];
};

}  // namespace drill
