#pragma once
// The sample heroine: a small layered character with textured parts, the timelines the scenes
// play ("raku05" idle, "ki00" and other reactions) and eye, mouth and bust controls. It stands in
// for the shipped model files on the desktop and in tests and benchmarks.

#include "ModelBuilder.h"

#include <string>
#include <vector>

namespace samples {

// Timeline labels of the sample heroine, idle first.
const std::vector<std::string>& sampleHeroineTimelines();

// The model as a writer tree.
psbtest::ModelBuilder sampleHeroineModel();

// The model file as shipped: header and body scrambled with the model-file keystream.
std::vector<unsigned char> sampleHeroineFile();

} // namespace samples
