// The stats of a run: a first scene launched, a change through a fade to a second one, and the
// CPU times the host measured for each step (given here), as the table reads them.

#include "RunStats.h"

#include "EngineHarness.h"
#include "engine/Layer.h"
#include "engine/TransitionFade.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

struct TitleLayer : engine::Layer {};
struct HomeLayer : engine::Layer {};

engine::Scene* sceneOf(engine::Layer* layer) {
    layer->init();
    layer->autorelease();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

struct Row {
    long frames = 0;
    double median = 0.0;
    double largest = 0.0;
    int builds = 0;
    std::string build;
};

std::map<std::string, Row> rows(const desktop::RunStats& stats) {
    std::map<std::string, Row> out;
    const auto table = stats.table();
    for (size_t i = 1; i < table.size(); ++i) {
        std::istringstream in(table[i]);
        std::string name;
        Row row;
        in >> name >> row.frames >> row.median >> row.largest >> row.builds >> row.build;
        out[name] = row;
    }
    return out;
}

TEST(RunStats, FramesOfEachSceneApartFromTheStepsThatBuiltAndFirstDrewIt) {
    engine::test::EngineScope scope;
    desktop::RunStats stats;
    engine::Director* director = engine::Director::getInstance();
    auto frame = [&](double cpu) {
        engine::test::step();
        stats.afterStep(cpu, true);
    };

    // Launch: the first scene is made between frames and drawn in the first frame.
    director->runWithScene(sceneOf(new TitleLayer()));
    stats.afterStep(0.010, false);
    frame(0.001);
    frame(0.001);
    frame(0.001);
    frame(0.003);
    // A frame of the title builds the home and starts the fade to it.
    engine::test::step();
    engine::Scene* home = sceneOf(new HomeLayer());
    director->replaceScene(engine::TransitionFade::create(0.5f, home));
    stats.afterStep(0.020, true);
    // The fade: the old scene to white, then the home from it; the first frame that shows the
    // home ends its build.
    int fadeFrames = 0;
    bool shown = false;
    while (director->getRunningScene() != home) {
        engine::test::step();
        const bool first = !shown && home->isVisible();
        shown = shown || first;
        stats.afterStep(first ? 0.004 : 0.0005, true);
        fadeFrames += director->getRunningScene() != home;
    }
    for (int i = 0; i < 9; ++i) {
        frame(0.002);
    }
    stats.afterStep(0.5, false); // a trip to the background is no frame

    const auto table = rows(stats);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at("TitleLayer").frames, 5);
    EXPECT_EQ(table.at("TitleLayer").median, 1.0) << "the build's frames are not its frames";
    EXPECT_EQ(table.at("TitleLayer").largest, 3.0);
    EXPECT_EQ(table.at("TitleLayer").builds, 1);
    EXPECT_EQ(table.at("TitleLayer").build, "11.00") << "launch and first frame";
    EXPECT_EQ(table.at("TransitionFade").frames, fadeFrames);
    EXPECT_EQ(table.at("TransitionFade").largest, 0.5) << "the frame that showed the home is its build";
    EXPECT_EQ(table.at("TransitionFade").builds, 0);
    EXPECT_EQ(table.at("HomeLayer").frames, 10) << "the fade's last frame and nine of its own";
    EXPECT_EQ(table.at("HomeLayer").largest, 2.0);
    EXPECT_EQ(table.at("HomeLayer").build, "24.00") << "the frame that made it and the one that first showed it";
}

} // namespace
