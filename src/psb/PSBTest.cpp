#include "psb/PSBTest.h"

#include "psb/PSBObject.h"
#include "psb/PSBWriterObject.h"
#include "psb/TestFilter.h"

#include <cstring>
#include <string>

namespace {

const long long kLongs[33] = {0,
                              1,
                              -1,
                              127,
                              -128,
                              128,
                              -129,
                              32767,
                              -32768,
                              32768,
                              -32769,
                              8388607,
                              -8388608,
                              8388608,
                              -8388609,
                              2147483647ll,
                              -2147483647ll - 1,
                              2147483648ll,
                              -2147483649ll,
                              549755813887ll,
                              -549755813888ll,
                              549755813888ll,
                              140737488355327ll,
                              -140737488355328ll,
                              140737488355328ll,
                              36028797018963967ll,
                              -36028797018963968ll,
                              36028797018963968ll,
                              9223372036854775807ll,
                              -9223372036854775807ll - 1,
                              1234567890123ll,
                              -987654321ll,
                              42};
const float kFloats[4] = {0.0f, 1.5f, -2.75f, 3.0e38f};
const double kDoubles[4] = {0.0, 3.141592653589793, -1.0e-300, 1.0e300};
const char* const kStrings[3] = {"", "line\nbreak", "plain"};
const char* const kMembers[10] = {"", "0", "1", "10", "2", "alpha", "alphabet", "b", "beta", "z"};

PSBWriterValue testTree() {
    PSBWriterValue root;
    root["bool_test"][0] = true;
    root["bool_test"][1] = false;
    for (unsigned i = 0; i < 33; ++i)
        root["longint_test"][i] = kLongs[i];
    for (unsigned i = 0; i < 4; ++i) {
        root["float_test"][i] = kFloats[i];
        root["double_test"][i] = kDoubles[i];
    }
    for (unsigned i = 0; i < 255; ++i)
        root["array_test1"][i] = static_cast<int>(i % 20);
    for (unsigned i = 0; i < 256; ++i)
        root["array_test2"][i] = static_cast<int>(i);
    for (unsigned i = 0; i < 3; ++i)
        root["string_test"][i] = kStrings[i];
    for (const char* name : kMembers)
        root["object_test"][name] = name;
    return root;
}

int check(const PSBValue& root) {
    int bad = 0;
    PSBValue b = root["bool_test"];
    bad += b.size() != 2 || !b[0u].asBool() || b[1u].asBool();
    PSBValue l = root["longint_test"];
    bad += l.size() != 33;
    for (unsigned i = 0; i < 33; ++i)
        bad += l[i].asLongInt() != kLongs[i];
    for (unsigned i = 0; i < 4; ++i) {
        bad += root["float_test"][i].asFloat() != kFloats[i];
        bad += root["double_test"][i].asDouble() != kDoubles[i];
    }
    PSBValue a1 = root["array_test1"], a2 = root["array_test2"];
    bad += a1.size() != 255 || a2.size() != 256;
    for (unsigned i = 0; i < 255; ++i)
        bad += a1[i].asInt() != static_cast<int>(i % 20);
    for (unsigned i = 0; i < 256; ++i)
        bad += a2[i].asInt() != static_cast<int>(i);
    for (unsigned i = 0; i < 3; ++i)
        bad += std::strcmp(root["string_test"][i].asString(), kStrings[i]) != 0;
    PSBValue o = root["object_test"];
    std::vector<std::string> names;
    o.getMemberNames(&names);
    bad += names.size() != 10;
    for (unsigned i = 0; i < 10 && i < names.size(); ++i) {
        bad += names[i] != kMembers[i];
        PSBValue member;
        bad += !o.findMember(kMembers[i], &member) || std::strcmp(member.asString(), kMembers[i]) != 0;
    }
    return bad;
}

} // namespace

void psb_dump_image(const std::vector<unsigned char>&) {}

int psb_test() {
    int mismatches = 0;
    for (unsigned flags = 0; flags < 4; ++flags) {
        PSBWriterValue root = testTree();
        PSBWriterObject writer;
        TestFilter writeFilter, decodeFilter, readFilter;
        std::vector<unsigned char> image = writer.createImage(root, &writeFilter, flags);
        std::vector<unsigned char> decoded = image;
        int bad = PSBObject::decode(decoded, &decodeFilter) ? 0 : 1;
        // Decoded bytes read without a filter; the written bytes read with one.
        PSBObject plain(decoded, nullptr);
        PSBObject filtered(image, &readFilter);
        bad += check(plain.root()) + check(filtered.root());
        if (bad)
            psb_dump_image(image);
        mismatches += bad;
    }
    return mismatches;
}
