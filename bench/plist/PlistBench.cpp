// The save file is parsed whole by every read and written whole (atomically) by every write;
// about 500 entries.
#include "engine/DataTestScope.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Keys run from key000 to key499, so no entry overwrites another, and the index modulo 3 picks the
// kind of value: key006 holds the integer 6, key007 the real 3.5 and key008 a string. That gives
// 167 integers, 167 reals and 166 strings.
engine::ValueMap saveShapedMap() {
    engine::ValueMap map;
    char key[32];
    for (int i = 0; i < 500; ++i) {
        std::snprintf(key, sizeof key, "key%03d", i);
        if (i % 3 == 0) {
            map[key] = engine::Value(i);
        } else if (i % 3 == 1) {
            map[key] = engine::Value(i * 0.5);
        } else {
            map[key] = engine::Value("5000000000");
        }
    }
    return map;
}

void BM_Serialize(benchmark::State& state) {
    engine::ValueMap map = saveShapedMap();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::PropertyList::serialize(map));
    }
}
BENCHMARK(BM_Serialize);

void BM_Parse(benchmark::State& state) {
    // Serialized once before the loop, so the timing covers parsing alone.
    std::string text = engine::PropertyList::serialize(saveShapedMap());
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::PropertyList::parse(text));
    }
}
BENCHMARK(BM_Parse);

void BM_ReadFile(benchmark::State& state) {
    // Declared first, so the scope outlives the loop that reads from its folder; the file is
    // written once, untimed.
    engine::test::DataTestScope scope;
    std::string path = scope.folder() + "save.plist";
    engine::FileUtils::getInstance()->writeToFile(saveShapedMap(), path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::FileUtils::getInstance()->getValueMapFromFile(path));
    }
}
BENCHMARK(BM_ReadFile);

void BM_WriteFileAtomically(benchmark::State& state) {
    engine::test::DataTestScope scope;
    std::string path = scope.folder() + "save.plist";
    engine::ValueMap map = saveShapedMap();
    // Each pass writes the same map to the same path, so from the second pass on a write replaces
    // an existing file.
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::FileUtils::getInstance()->writeToFile(map, path));
    }
}
BENCHMARK(BM_WriteFileAtomically)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
