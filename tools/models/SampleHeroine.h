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

// Where she stands in the 640 x 960 reference frame: her size, and the height of her body's
// centre below the frame's centre (reference pixels, y down).
struct Framing {
    float scale = 1.0f;
    float bodyY = 120.0f;
};
// Standing in the middle of the frame (tests, the model viewer).
constexpr Framing kStandingFraming{};
// The story scenes' figure: higher, so that the story scenes, which draw her 285 reference
// pixels lower, show her head and shoulders above the talk window.
constexpr Framing kStoryFraming{1.0f, -280.0f};
// The home screen's figure: larger and higher, so that the home screen, which draws her 180
// frame pixels lower, finds her face, bust and legs where it takes their touches.
constexpr Framing kHomeFraming{1.75f, -89.0f};

// What she wears: her dress, or the uniform that chapter 03 changes her into (another model
// file, "pelorin_novel_seifuku.psb"): a dark suit with a red scarf, so that the change shows.
enum class Outfit { Dress, Uniform };

// The model as a writer tree.
psbtest::ModelBuilder sampleHeroineModel(const Framing& framing = kStandingFraming, Outfit outfit = Outfit::Dress);

// The model file as shipped: header and body scrambled with the model-file keystream.
std::vector<unsigned char> sampleHeroineFile(const Framing& framing = kStandingFraming,
                                             Outfit outfit = Outfit::Dress);

} // namespace samples
