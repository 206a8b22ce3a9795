#include "expression/ExpressionCreate.h"

#include "expression/PExpressionDevice.h"
#include "expression/StructCryptFilter.h"
#include "psb/PSBObject.h"
#include "psb/PSBValue.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The stream lies in the caller's buffer (tables-only copy), so its bytes may be rewritten.
void pass(PSBValue pixel, void (*fn)(unsigned char*, unsigned)) {
    if (pixel.type() != PSB_TYPE_STREAM || !pixel.asStream())
        return;
    fn(const_cast<unsigned char*>(pixel.asStream()), pixel.streamSize());
}

} // namespace

IExpressionDevice* ExpressionCreate(const IExpressionDevice::InitParam& param) {
    return new PExpressionDevice(param);
}

void ExpressionFilterTexture(unsigned char* data, unsigned size,
                             void (*fn)(unsigned char* pixels, unsigned size)) {
    if (!data || !fn)
        return;
    StructCryptFilter filter;
    filter.Seed();
    // Tables are copied and descrambled; the streams stay in the caller's buffer, which fn rewrites.
    PSBObject archive(data, size, PSB_ALLOC_TABLES_BORROWED, &filter);
    PSBValue sources = archive.root()["source"];
    std::vector<std::string> names;
    sources.getMemberNames(&names);
    for (const std::string& name : names) {
        PSBValue texture = sources[name]["texture"];
        if (std::strcmp(texture["type"].asString(), "RGBA8") != 0)
            continue;
        pass(texture["pixel"], fn);
        PSBValue mipMap = texture["mipMap"];
        for (unsigned i = 0; i < mipMap.size(); ++i)
            pass(mipMap[i]["pixel"], fn);
    }
}
