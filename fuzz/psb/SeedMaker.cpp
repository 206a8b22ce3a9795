// Writes the seed corpus of fuzz_psb into the folder given as the only argument.
#include "ImageWriter.h"
#include "ModelBuilder.h"
#include "psb/TestFilter.h"

#include <cstdio>
#include <string>

namespace {

// fclose stands first in the condition, so the file is closed even after a short write, and a
// failure to flush the last bytes counts as a failed save.
bool save(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The integers sit where a signed width runs out: 128 needs more than 8 bits, -32769 more than 16,
// 8388608 more than 24. The long needs more than 32 bits, and 1e300 is beyond a float.
PSBWriterValue scalars() {
    PSBWriterValue root;
    root["ints"] = psbtest::intList({0, -1, 127, 128, -32769, 8388608, 2147483647});
    root["long"] = -(1ll << 50);
    root["reals"] = psbtest::list({0, 2.75f, -1e30f});
    root["double"] = 1e300;
    root["strings"] = psbtest::stringList({"", "a", "line\nbreak"});
    root["flag"] = true;
    root["nested"]["deeper"]["deepest"] = psbtest::intList({1, 1, 1});
    const unsigned char bytes[] = {1, 2, 3, 4, 5, 6, 7, 8};
    root["stream"].setStream(bytes, sizeof bytes, 4, PSB_ALLOC_COPY);
    return root;
}

PSBWriterValue model() {
    using namespace psbtest;
    ModelBuilder m;
    m.solidSource("tex", "icon", 2, 2, 0x80402010).screenSize(320, 480, 0, 0);
    m.motion("chara", "idle",
             Motion()
                 .layer(Layer("A")
                            .frame(0, FRAME_KEY, FrameContent().source("tex", "icon").coord(1, 2).color(7))
                            .child(Layer("B", LAYER_MOTION)))
                 .tag(5, "t", true));
    return m.root();
}

// Member names enough for a trie of more than 256 nodes (two-byte base and check elements),
// sharing prefixes at every depth.
PSBWriterValue manyNames() {
    PSBWriterValue root;
    for (int i = 0; i < 120; ++i) {
        // 37 and 1000 share no factor, so the 120 names are distinct though out of order: i = 1
        // gives n37, i = 28 gives n36 (1036 % 1000).
        std::string name = "n" + std::to_string(i * 37 % 1000);
        root[name] = i;
        root["deep"][name + "/" + std::to_string(i)] = name;
    }
    return root;
}

} // namespace

// Returns 2 for a wrong argument count and 1 if a save failed. The folder must exist already; a
// failed save does not stop the later ones.
int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::string dir = argv[1];
    int n = 0;
    bool ok = true;
    for (const PSBWriterValue& root : {scalars(), model(), manyNames()}) {
        for (unsigned flags = 0; flags < 4; ++flags) {
            // Each image gets a filter of its own, so nothing one image leaves in it can reach the
            // next.
            TestFilter filter;
            ok &= save(dir + "/v3_" + std::to_string(n) + "_" + std::to_string(flags),
                       psbtest::writeImage(root, &filter, flags));
        }
        TestFilter f2, f1;
        ok &= save(dir + "/v2_" + std::to_string(n), psbtest::writeVersion2(root, &f2));
        ok &= save(dir + "/v1_" + std::to_string(n), psbtest::writeVersion1(root));
        ok &= save(dir + "/v1f_" + std::to_string(n), psbtest::writeVersion1(root, &f1));
        ++n;
    }
    // Sections in another order, and an empty section at the very end.
    PSBWriterValue small;
    small["a"] = 1;
    ok &= save(dir + "/v1_late_names", psbtest::writeVersion1(small, nullptr, {12, 36, 16, 20, 24, 28, 8}));
    ok &= save(dir + "/v1_empty_last", psbtest::writeVersion1(small, nullptr, {8, 12, 36, 24, 28, 16, 20}));
    return ok ? 0 : 1;
}
