// Loading a sprite sheet of the sample pack as a scene's init does it (the frame list, its PNG
// decoded and uploaded a band of rows at a time, the frames registered) and dropping it again as
// the scene's end does, under a GL view, whose pool keeps the texture's storage for the next
// load; and, for the largest sheet ("Chara_Minigame"), each stage of that alone. CPU time of the
// calling thread.

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/GLViewImpl.h"
#include "engine/PremultipliedAlpha.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include "gl/Png.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

const char* const kLargestSheet = "Chara_Minigame";

// Every sheet of the pack, largest first.
const char* const kSheets[] = {
    "Chara_Minigame", "Map_Map",         "RPGCutin_RPGCutin", "Title_Title",
    "Main_Main",      "Ooya_Ooya",       "TalkDialog_TalkDialog", "RPGPlayer_RPGPlayer",
    "Monster_Monster", "Tutorial_Tutorial",
};

// A view with its GL context, as the game has, and the sample pack as the package, made once.
bool ready() {
    static const bool ok = [] {
        GLViewImpl* view = GLViewImpl::createWithFrameSize(Size(64.0f, 64.0f));
        if (view == nullptr)
            return false;
        view->retain();
        FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS "/"});
        return true;
    }();
    return ok;
}

std::string png(const std::string& sheet) {
    return FileUtils::getInstance()->fullPathForFilename(sheet + ".png");
}

void BM_SheetLoad(benchmark::State& state, const std::string& sheet) {
    if (!ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::string plist = sheet + ".plist";
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    for (auto _ : state) {
        if (!frames->addSpriteFramesWithFile(plist)) {
            state.SkipWithError("the sheet did not load");
            return;
        }
        frames->removeSpriteFramesFromFile(plist);
        textures->removeTextureForKey(sheet + ".png");
        // As the frame loop does after every frame: the frames, and with them the texture, go.
        AutoreleasePool::getInstance()->clear();
    }
}

void BM_LargestSheetRead(benchmark::State& state) {
    if (!ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::string path = png(kLargestSheet);
    for (auto _ : state)
        benchmark::DoNotOptimize(FileUtils::getInstance()->getDataFromFile(path));
}
BENCHMARK(BM_LargestSheetRead)->Unit(benchmark::kMillisecond);

void BM_LargestSheetDecode(benchmark::State& state) {
    if (!ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(png(kLargestSheet));
    for (auto _ : state)
        benchmark::DoNotOptimize(gl::decodePng(bytes.data(), bytes.size()));
    state.counters["file_kib"] = double(bytes.size()) / 1024.0;
}
BENCHMARK(BM_LargestSheetDecode)->Unit(benchmark::kMillisecond);

void BM_LargestSheetPremultiply(benchmark::State& state) {
    if (!ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    const gl::Image decoded = gl::readPng(png(kLargestSheet));
    for (auto _ : state) {
        state.PauseTiming();
        gl::Image image = decoded;
        state.ResumeTiming();
        premultiplyAlpha(image);
        benchmark::DoNotOptimize(image.rgba.data());
    }
}
BENCHMARK(BM_LargestSheetPremultiply)->Unit(benchmark::kMillisecond);

void BM_LargestSheetUpload(benchmark::State& state) {
    if (!ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    const gl::Image image = gl::readPng(png(kLargestSheet));
    for (auto _ : state) {
        Texture2D texture;
        if (!texture.initWithData(image.rgba.data(), image.width, image.height)) {
            state.SkipWithError("the upload failed");
            return;
        }
    }
}
BENCHMARK(BM_LargestSheetUpload)->Unit(benchmark::kMillisecond);

void BM_LargestSheetFrameList(benchmark::State& state) {
    if (!ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::string plist = std::string(kLargestSheet) + ".plist";
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    Texture2D texture;
    size_t count = 0;
    for (auto _ : state) {
        const ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(plist);
        frames->addSpriteFramesWithDictionary(sheet, &texture);
        count = sheet.at("frames").asValueMap().size();
        state.PauseTiming();
        frames->removeSpriteFrames();
        state.ResumeTiming();
    }
    state.counters["frames"] = double(count);
}
BENCHMARK(BM_LargestSheetFrameList)->Unit(benchmark::kMillisecond);

const bool kRegistered = [] {
    for (const char* sheet : kSheets)
        benchmark::RegisterBenchmark((std::string("BM_SheetLoad/") + sheet).c_str(), BM_SheetLoad, sheet)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
