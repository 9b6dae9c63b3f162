// Every drill profile whose windows the layout tests check: add a drill in one place.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "drill_profile.h"

namespace drill::testing {

struct ProfileUnderTest {
  std::string name;
  DrillProfile (*make)();
  friend void PrintTo(const ProfileUnderTest& p, std::ostream* os) { *os << p.name; }
};

const std::vector<ProfileUnderTest>& ProfilesUnderTest();

}  // namespace drill::testing
