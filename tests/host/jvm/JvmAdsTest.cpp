/*
 * Drives AdController against a real Java VM in both directions. Calls from C++ are checked
 * through the list Java records, and Java's movie reports, started with callJava, are followed
 * through the native side to the fake scene layers' log. The VM, that list and the layer log
 * outlive a single test, so SetUp empties what earlier tests left.
 */
#include "JvmHost.h"

#include "core/AdController.h"
#include "scenes/SceneFakes.h"
#include "system/System.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using scenefakes::Kind;

class JvmAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(jvmtest::env(), nullptr);
        AdController::end();
        scenefakes::log().clear();
        jvmtest::takeCalls();
    }
    void TearDown() override {
        scenefakes::endScene();
        AdController::end();
    }

    sys::test::Scope systemScope;
};

TEST_F(JvmAdsTest, AdvertisementCallsReachTheJavaMethods) {
    sys::test::fixLanguage(false);
    AdController* ads = AdController::sharedInstance();
    ads->showInter();
    ads->showBackInter();
    ads->showMovie();
    ads->showBanner();
    // Stopping the novel ad has no Java method of its own here: it arrives as showBannerJni with
    // 0, where showing passes 1.
    ads->stopNovelAd();
    const Calls expected = {"showAdMobInterJni()", "showInterJni()", "showMovieJni()", "showBannerJni(1)",
                            "showBannerJni(0)"};
    EXPECT_EQ(jvmtest::takeCalls(), expected);
    EXPECT_FALSE(jvmtest::takeException());
}

TEST_F(JvmAdsTest, JavaReportingTheMovieReachesTheSceneLayers) {
    scenefakes::runScene({{Kind::Movie, 24}, {Kind::Work, 28}, {Kind::Battle, 33}});
    AdController::sharedInstance()->showMovie();
    jvmtest::callJava("movieWatched");
    jvmtest::callJava("movieNotShown"); // follows the reward: ignored
    EXPECT_EQ(scenefakes::log(), (Calls{"movie:reward", "work:reward", "battle:reward"}));
    EXPECT_TRUE(AdController::sharedInstance()->isRewardGranted());

    scenefakes::log().clear();
    // A new showMovie opens a new round, so the same movieNotShown that was ignored after the
    // reward now reaches the three layers.
    AdController::sharedInstance()->showMovie();
    jvmtest::callJava("movieNotShown");
    EXPECT_EQ(scenefakes::log(), (Calls{"movie:nothing", "work:nothing", "battle:nothing"}));
    EXPECT_EQ(jvmtest::takeCalls(), (Calls{"showMovieJni()", "showMovieJni()"}));
}

} // namespace
