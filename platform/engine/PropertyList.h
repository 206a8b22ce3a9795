#pragma once
// XML property lists (the standard header, a dictionary root) to and from value maps.
// Integers stay integer elements, reals real, strings string, bools true/false.

#include "engine/Value.h"

#include <cstddef>
#include <string>

namespace engine {

class PropertyList {
public:
    // Deeper nesting than this is taken as a malformed file.
    static constexpr int kMaxDepth = 64;

    // Fills `out` from the text; false (and `out` empty) when the text is not a well-formed
    // property list with a dictionary root.
    static bool parse(const char* data, size_t size, ValueMap& out);
    // The map of the text, or an empty map when it does not parse.
    static ValueMap parse(const std::string& text);

    // The XML text of the map; keys are written in sorted order so equal maps give equal files.
    static std::string serialize(const ValueMap& map);
};

} // namespace engine
