// Property lists come from package and save files: any bytes must parse without harm, and what
// parses must write back as a list that parses again.
#include "engine/PropertyList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ValueMap map;
    if (!engine::PropertyList::parse(reinterpret_cast<const char*>(data), size, map)) {
        return 0;
    }
    std::string text = engine::PropertyList::serialize(map);
    engine::ValueMap again;
    if (!engine::PropertyList::parse(text.data(), text.size(), again) || again.size() != map.size()) {
        std::abort();
    }
    return 0;
}
