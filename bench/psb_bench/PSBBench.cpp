// Opening (tables copied, stream data borrowed) and walking writer-built archives of about
// 4 MB and 50,000 values, member lookup by a 16-byte name, and memcpy of the same bytes.
// The frame-shaped archive has the make-up of motion data (frame objects with short member
// names, coordinate and colour lists); the wide one reaches every value by a 16-byte name.
#include "psb/PSBObject.h"
#include "psb/PSBWriterObject.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// 3,000 objects of 16 members make 48,000 leaf values; with the objects, their list, the root and
// the pixel stream, a walk counts 51,003.
const unsigned kObjects = 3000;
const unsigned kMembers = 16;

// Member k of every object: a 16-byte name.
std::string memberName(unsigned k) {
    // Twelve letters and underscores, four digits and the terminating zero fill the buffer
    // exactly; k = 7 gives member_name_0007.
    char name[17];
    std::snprintf(name, sizeof name, "member_name_%04u", k);
    return name;
}

void addPixels(PSBWriterValue& root) {
    std::vector<unsigned char> pixels(3700 * 1024);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 31);
    // The local vector is gone before the caller builds the image, so the stream is set with the
    // copying mode.
    root["pixel"].setStream(pixels.data(), static_cast<unsigned>(pixels.size()), 16, PSB_ALLOC_COPY);
}

// 3,200 frames of 16 values each.
const std::vector<unsigned char>& frameImage() {
    // Built on the first call and kept until the program exits: repeated runs of a benchmark share
    // one image, and archives that borrow its bytes never outlive it.
    static std::vector<unsigned char> image = [] {
        PSBWriterValue root;
        PSBWriterValue& frames = root["frameList"];
        for (unsigned i = 0; i < 3200; ++i) {
            PSBWriterValue& f = frames[i];
            f["time"] = static_cast<float>(i);
            f["type"] = static_cast<int>(i % 4);
            PSBWriterValue& content = f["content"];
            // Differs in every frame, unlike the source and icon names below, which repeat after
            // 64 and 32 frames.
            content["mask"] = static_cast<int>(0x202 + i);
            for (unsigned k = 0; k < 3; ++k)
                content["coord"][k] = static_cast<float>(i * 3 + k) * 0.25f;
            // The sum is above the range of a signed 32-bit int, so it is widened to long long to
            // stay positive.
            for (unsigned k = 0; k < 4; ++k)
                content["color"][k] = static_cast<long long>(0x80808000u + i + k);
            content["src"] = "source" + std::to_string(i % 64);
            content["icon"] = "icon" + std::to_string(i % 32);
        }
        addPixels(root);
        PSBWriterObject writer;
        return writer.createImage(root, nullptr, 0);
    }();
    return image;
}

const std::vector<unsigned char>& archiveImage() {
    static std::vector<unsigned char> image = [] {
        PSBWriterValue root;
        PSBWriterValue& list = root["layers"];
        for (unsigned i = 0; i < kObjects; ++i) {
            PSBWriterValue& object = list[i];
            for (unsigned k = 0; k < kMembers; ++k) {
                // A running number across all objects: member 5 of object 2 gets 37 and, as 5 % 4
                // is 1, becomes the string "text37". Each object holds four floats, four strings
                // and eight integers.
                unsigned v = i * kMembers + k;
                if (k % 4 == 0)
                    object[memberName(k)] = static_cast<float>(v) * 0.5f;
                else if (k % 4 == 1)
                    object[memberName(k)] = "text" + std::to_string(v % 512);
                else
                    object[memberName(k)] = static_cast<int>(v);
            }
        }
        addPixels(root);
        PSBWriterObject writer;
        return writer.createImage(root, nullptr, 0);
    }();
    return image;
}

// Visits every value, reading it through the accessor of its kind.
// One names vector per depth, reused as a caller walking many objects would.
struct Walker {
    // The braces give sixteen empty vectors, not one element. The outer vector is never resized,
    // so a reference into it stays valid while the walk recurses.
    std::vector<std::vector<std::string>> names{16};
    double sink = 0;

    unsigned walk(const PSBValue& v, unsigned depth = 0);
};

// Returns the number of values in the subtree, containers included, so a list of three numbers
// counts 4. What is read goes into sink, which keeps the reads from being optimized away.
unsigned Walker::walk(const PSBValue& v, unsigned depth) {
    unsigned count = 1;
    switch (v.type()) {
    case PSB_TYPE_LIST: {
        unsigned n = v.size();
        for (unsigned i = 0; i < n; ++i)
            count += walk(v.at(i), depth + 1);
        break;
    }
    case PSB_TYPE_OBJECT: {
        // Each depth needs its own list, because the loop below is still iterating over it while
        // nested objects fill theirs. The archives here go no deeper than 5, so the modulo never
        // brings two active levels to the same list.
        std::vector<std::string>& members = names[depth % names.size()];
        v.getMemberNames(&members);
        for (const std::string& name : members)
            count += walk(v[name], depth + 1);
        break;
    }
    case PSB_TYPE_STRING:
        sink += v.asString()[0];
        break;
    case PSB_TYPE_STREAM:
        // Only the size is read; the pixel bytes themselves are not touched by the walk.
        sink += v.streamSize();
        break;
    default:
        sink += v.asDouble();
        break;
    }
    return count;
}

void openAndWalk(benchmark::State& state, const std::vector<unsigned char>& image) {
    Walker walker;
    unsigned values = 0;
    for (auto _ : state) {
        // Constructed inside the loop, so opening and destroying the archive are timed along with
        // the walk.
        PSBObject archive(image.data(), static_cast<unsigned>(image.size()), PSB_ALLOC_TABLES_BORROWED,
                          nullptr);
        values = walker.walk(archive.root());
        benchmark::DoNotOptimize(walker.sink);
    }
    // Every pass walks the same image, so the last count stands for each of them.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * values);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * image.size());
    state.counters["values"] = values;
    state.counters["image_bytes"] = static_cast<double>(image.size());
}

void BM_OpenAndWalkFrames(benchmark::State& state) {
    openAndWalk(state, frameImage());
}
BENCHMARK(BM_OpenAndWalkFrames)->Unit(benchmark::kMillisecond);

void BM_OpenAndWalkWideObjects(benchmark::State& state) {
    openAndWalk(state, archiveImage());
}
BENCHMARK(BM_OpenAndWalkWideObjects)->Unit(benchmark::kMillisecond);

void BM_MemberLookup(benchmark::State& state) {
    const std::vector<unsigned char>& image = archiveImage();
    PSBObject archive(image.data(), static_cast<unsigned>(image.size()), PSB_ALLOC_TABLES_BORROWED, nullptr);
    PSBValue layers = archive.root()["layers"];
    std::vector<std::string> names;
    for (unsigned k = 0; k < kMembers; ++k)
        names.push_back(memberName(k));
    // One counter steps both the object and the member, so successive lookups change both. The
    // pairs repeat after 6,000 lookups, the least common multiple of 3,000 and 16, and each name
    // looked up exists in its object.
    unsigned i = 0;
    for (auto _ : state) {
        PSBValue out;
        bool found = layers.at(i % kObjects).findMember(names[i % kMembers].c_str(), &out);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(out);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemberLookup);

void BM_MemcpySameBytes(benchmark::State& state) {
    // The same image as in BM_OpenAndWalkFrames, so the two byte rates can be compared directly.
    const std::vector<unsigned char>& image = frameImage();
    std::vector<unsigned char> target(image.size());
    for (auto _ : state) {
        std::memcpy(target.data(), image.data(), image.size());
        // Makes the compiler treat the copied bytes as observed, so the memcpy is not dropped.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * image.size());
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
