// Every scene of the desktop's scene table, built and run for its first seconds on the full
// sample pack of a first start, names no asset the pack lacks: no "missing asset" line.

#include "SceneFixture.h"
#include "SceneTable.h"

#include "engine/FileUtils.h"
#include "system/System.h"

#include <ostream>
#include <string>
#include <vector>

namespace desktop {
// Test names and failures show the scene by its name.
void PrintTo(const SceneEntry& entry, std::ostream* out) {
    *out << entry.name;
}
} // namespace desktop

namespace {

constexpr double kFirstSeconds = 5.0;

class SceneAssetsTest : public SceneFixture, public ::testing::WithParamInterface<desktop::SceneEntry> {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS});
        sys::clearLog();
    }

    // Read a second at a time, so that no line leaves the log's ring before it is read.
    std::vector<std::string> missingAssetsOver(double seconds) {
        std::vector<std::string> missing;
        for (double t = 0.0; t < seconds; t += 1.0) {
            advance(1.0);
            collect(&missing);
        }
        return missing;
    }

    static void collect(std::vector<std::string>* missing) {
        for (const sys::LogLine& line : sys::logLines()) {
            if (line.text.rfind("missing asset ", 0) == 0) {
                missing->push_back(line.text);
            }
        }
        sys::clearLog();
    }
};

TEST_P(SceneAssetsTest, NamesNoAssetThePackLacks) {
    runScene(GetParam().create());
    std::vector<std::string> missing;
    collect(&missing);
    const std::vector<std::string> later = missingAssetsOver(kFirstSeconds);
    missing.insert(missing.end(), later.begin(), later.end());
    EXPECT_EQ(missing, std::vector<std::string>{}) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneAssetsTest, ::testing::ValuesIn(desktop::sceneTable()),
                         [](const ::testing::TestParamInfo<desktop::SceneEntry>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
