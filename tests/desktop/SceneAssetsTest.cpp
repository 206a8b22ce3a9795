// Every scene of the desktop's scene table, built and run for its first seconds on the full
// sample pack of a first start, in either language, names no asset the pack lacks: no
// "missing asset" line.

#include "SceneFixture.h"
#include "SceneTable.h"

#include "engine/FileUtils.h"
#include "system/System.h"

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace desktop {
// Failures show the scene by its name.
void PrintTo(const SceneEntry& entry, std::ostream* out) {
    *out << entry.name;
}
} // namespace desktop

namespace {

constexpr double kFirstSeconds = 5.0;

// A scene, and whether the device is Japanese.
using Case = std::tuple<desktop::SceneEntry, bool>;

class SceneAssetsTest : public SceneFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS});
        sys::test::fixLanguage(std::get<1>(GetParam()));
        sys::clearLog();
    }

    // Read a second at a time, so that no line leaves the log's ring before it is read.
    std::vector<std::string> missingAssetsOver(double seconds) {
        std::vector<std::string> missing;
        collect(&missing);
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
    runScene(std::get<0>(GetParam()).create());
    EXPECT_EQ(missingAssetsOver(kFirstSeconds), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneAssetsTest,
                         ::testing::Combine(::testing::ValuesIn(desktop::sceneTable()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_ja" : "_en");
                         });

} // namespace
