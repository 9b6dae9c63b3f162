// The whole-number draw every problem set builds on NextRandom.
#pragma once

#include <cstdint>

#include "random_source.h"

namespace drill {

enum class DrawFrom { One, Zero };

// A whole number 1 to k (DrawFrom::One) or 0 to k - 1 (DrawFrom::Zero), for k from 2 to
// 1000: the whole part of NextRandom times k, formed exactly in double precision.
std::int16_t DrawWhole(RandomSource& random, int k, DrawFrom from = DrawFrom::One);

}  // namespace drill
