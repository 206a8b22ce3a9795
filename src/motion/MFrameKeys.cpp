/*
 * Turns frame member names into ids of one archive, so that MFrameKeys::member can look them up by
 * id.
 */
#include "motion/MFrameKeys.h"

#include "psb/PSBObject.h"

namespace {

// The order must match enum Name, whose values index this table, id and found alike.
const char* const kNames[MFrameKeys::kCount] = {
    "time", "type", "content", "mask", "act", "src",   "icon", "ox",   "oy", "coord",
    "opa",  "bm",   "color",   "fx",   "fy",  "angle", "zx",   "zy",   "sx", "sy",
    "ti",   "ccc",  "occ",     "acc",  "zcc", "scc",   "cp",   "mesh", "cc", "bp"};

} // namespace

void MFrameKeys::resolve(const PSBObject* archive) {
    for (unsigned k = 0; k < kCount; ++k)
        found[k] = archive && archive->findKey(kNames[k], &id[k]);
    easings = archive ? archive->root()["easing"] : PSBValue();
}

const char* MFrameKeys::nameOf(Name name) {
    return name < kCount ? kNames[name] : "";
}
