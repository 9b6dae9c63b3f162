#include "profiles_under_test.h"

#include "orvalen_profile.h"

namespace drill::testing {

const std::vector<ProfileUnderTest>& ProfilesUnderTest() {
  static const std::vector<ProfileUnderTest> profiles = {
      {"orvalen", OrvalenProfile},
  };
  return profiles;
}

}  // namespace drill::testing
