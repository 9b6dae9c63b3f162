/*
 * Pairs each drill's name with the function that builds its profile, for the parameterised layout
 * tests. A new drill needs one entry here and its profile header.
 */
#include "profiles_under_test.h"

#include "eskorat_profile.h"
#include "falvino_profile.h"
#include "hulvane_profile.h"
#include "ixmorel_profile.h"
#include "jelkarno_profile.h"
#include "kovraine_profile.h"
#include "lunmesko_profile.h"
#include "mirvola_profile.h"
#include "nostrelo_profile.h"
#include "orvalen_profile.h"

namespace drill::testing {

const std::vector<ProfileUnderTest>& ProfilesUnderTest() {
  // The static vector is built on the first call and returned by reference, so every test shares
  // one list.
  static const std::vector<ProfileUnderTest> profiles = {
      {"orvalen", OrvalenProfile},   {"eskorat", EskoratProfile},   {"falvino", FalvinoProfile},
      {"hulvane", HulvaneProfile},   {"ixmorel", IxmorelProfile},   {"jelkarno", JelkarnoProfile},
      {"kovraine", KovraineProfile}, {"lunmesko", LunmeskoProfile}, {"mirvola", MirvolaProfile},
      {"nostrelo", NostreloProfile},
  };
  return profiles;
}

}  // namespace drill::testing
