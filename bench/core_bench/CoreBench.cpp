// One save-file setter on a full file: read the whole list, change one key, rewrite it atomically.

#include "core/FileController.h"
#include "core/Util.h"
#include "engine/DataTestScope.h"
#include "engine/FileUtils.h"

#include <benchmark/benchmark.h>

namespace {

void SaveFileSetterOnFullFile(benchmark::State& state) {
    engine::test::DataTestScope scope;
    FileController::createStageFile();
    uint64_t coins = 1;
    for (auto _ : state)
        FileController::setNumOfCoins(coins++);
    state.counters["keys"] = static_cast<double>(
        engine::FileUtils::getInstance()->getValueMapFromFile(FileController::getFilePath()).size());
    Util::end();
}
BENCHMARK(SaveFileSetterOnFullFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
