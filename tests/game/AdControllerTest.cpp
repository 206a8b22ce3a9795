/*
 * Drives the ad controller against a fake host activity and fake scene layers, in both directions.
 * Calls on the controller must come out as recorded JNI calls with the right method, signature and
 * arguments, and the host's movie callbacks must come back in as entries in the scene log. The
 * controller is a singleton that remembers whether a reward was granted, so the fixture and the
 * table-driven tests end it to start afresh.
 */
#include "NextDraw.h"

#include "core/AdController.h"
#include "core/NativeCodeAds.h"
#include "host/HostActivity.h"
#include "scenes/SceneFakes.h"
#include "system/System.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Declared by hand with C linkage so that the tests can pass the addresses of the real JNI entry
// points to the fake host.
extern "C" void JNICALL VANTREL_HOST_NATIVE(movieCallBack)(JNIEnv*, jclass);
extern "C" void JNICALL VANTREL_HOST_NATIVE(movieNothingCallBack)(JNIEnv*, jclass);

namespace {

using host::HostActivity;
using host::HostCall;
using scenefakes::Kind;

class AdControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ends any controller left by an earlier test, since its reward state would carry over
        // into this one.
        AdController::end();
        activity.install();
        // The natives as the host binds them.
        activity.registerNative("movieCallBack", &VANTREL_HOST_NATIVE(movieCallBack));
        activity.registerNative("movieNothingCallBack", &VANTREL_HOST_NATIVE(movieNothingCallBack));
        scenefakes::log().clear();
    }
    void TearDown() override {
        scenefakes::endScene();
        AdController::end();
    }

    // Looks the instance up on every use, because the tests call end() between cases and a stored
    // pointer could outlive its controller.
    static AdController* ads() { return AdController::sharedInstance(); }

    // Declared before the activity, so it is constructed first and destroyed last.
    sys::test::Scope systemScope;
    host::HostActivity activity;
};

// Draw 0 picks AdMob for either language. Any other tested draw picks showInterJni for Japanese
// and still AdMob otherwise.
TEST_F(AdControllerTest, ShowInterByDeviceLanguageWithItsOneDraw) {
    struct Case {
        bool japanese;
        int draw;
        const char* method;
    };
    const Case cases[] = {
        {true, 0, "showAdMobInterJni"},  {true, 1, "showInterJni"},       {true, 5, "showInterJni"},
        {false, 0, "showAdMobInterJni"}, {false, 3, "showAdMobInterJni"}, {false, 5, "showAdMobInterJni"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.japanese) + " " + std::to_string(c.draw));
        sys::test::fixLanguage(c.japanese);
        // Seeds lrand48 so that the next draw from 0 to 5 gives c.draw, and keeps the seed to
        // replay the sequence below.
        long seed = seedNextDraw(0, 5, c.draw);
        activity.clearRecords();
        ads()->showInter();
        EXPECT_EQ(activity.calls(), (std::vector<HostCall>{{c.method, "()V", {}}}));
        long next = lrand48();
        // Replays the sequence from the same seed and skips one value. The next one equals the
        // value taken after showInter only if showInter drew exactly once, which must hold for the
        // non-Japanese cases too, where the draw does not change the result.
        srand48(seed);
        lrand48();
        EXPECT_EQ(next, lrand48()) << "exactly one draw";
    }
}

TEST_F(AdControllerTest, EachOperationMakesItsHostCall) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<HostCall> calls;
    };
    // Showing and hiding share one host method; the int argument tells them apart, 1 for show and
    // 0 for hide. Novel ads use the same banner calls.
    const HostCall show{"showBannerJni", "(I)V", {1}};
    const HostCall hide{"showBannerJni", "(I)V", {0}};
    const Case cases[] = {
        {"showBanner", [] { ads()->showBanner(); }, {show}},
        {"stopBanner", [] { ads()->stopBanner(); }, {hide}},
        {"showNovelAd", [] { ads()->showNovelAd(); }, {show}},
        {"stopNovelAd", [] { ads()->stopNovelAd(); }, {hide}},
        {"showBackInter", [] { ads()->showBackInter(); }, {{"showInterJni", "()V", {}}}},
        {"showMovie", [] { ads()->showMovie(); }, {{"showMovieJni", "()V", {}}}},
        {"initAd", [] { ads()->initAd(); }, {}},
        {"showGoodAd", [] { ads()->showGoodAd(); }, {}},
        {"facade", [] { AdsExt::NativeCodeAds::showBanner(7); }, {{"showBannerJni", "(I)V", {7}}}},
    };
    for (const auto& c : cases) {
        activity.clearRecords();
        c.run();
        EXPECT_EQ(activity.calls(), c.calls) << c.name;
        // Local references made from native code pile up until control returns to Java, so each
        // operation has to delete its own.
        EXPECT_EQ(activity.liveLocalRefs(), 0u) << c.name;
    }
}

// 'M' showMovie, 'R' the host's movieCallBack, 'N' its movieNothingCallBack.
void play(HostActivity& activity, const std::string& steps) {
    // Any letter other than 'M' and 'R' counts as 'N'. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    for (char step : steps) {
        if (step == 'M') {
            AdController::sharedInstance()->showMovie();
        } else {
            ASSERT_TRUE(activity.callNative(step == 'R' ? "movieCallBack" : "movieNothingCallBack"));
        }
    }
}

// A reward sets the granted flag, and a nothing report is dropped while the flag is set. showMovie
// clears the flag, so in "MRMN" the final N is delivered again, whereas in "MRN" it is not.
// Repeated rewards are not filtered: "MRR" logs all three layers twice.
TEST_F(AdControllerTest, RewardAndNothingReachTheMovieWorkAndBattleLayersInTagOrder) {
    const std::vector<std::string> rewards = {"movie:reward", "work:reward", "battle:reward"};
    const std::vector<std::string> nothings = {"movie:nothing", "work:nothing", "battle:nothing"};
    auto twice = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* steps;
        std::vector<std::string> log;
        bool granted;
    };
    const Case cases[] = {
        {"MR", rewards, true},
        {"MRN", rewards, true}, // the report after the reward is ignored
        {"MN", nothings, false},
        {"N", nothings, false},
        {"MRR", twice(rewards, rewards), true},
        {"MRMN", twice(rewards, nothings), false},
        {"MNN", twice(nothings, nothings), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        // Without this, a case that starts with 'N' would depend on the flag left by the case
        // before it.
        AdController::end();
        scenefakes::runScene({{Kind::Movie, 24}, {Kind::Work, 28}, {Kind::Battle, 33}});
        scenefakes::log().clear();
        play(activity, c.steps);
        EXPECT_EQ(scenefakes::log(), c.log);
        EXPECT_EQ(ads()->isRewardGranted(), c.granted);
    }
}

// Each tag expects one class: Movie at 24, Work at 28, Battle at 33. In "one right" the second
// Movie layer sits at 28 and therefore hears nothing.
TEST_F(AdControllerTest, ALayerOfAnotherClassAtTheTagIsLeftAlone) {
    struct Case {
        const char* name;
        std::vector<std::pair<Kind, int>> layers;
        std::vector<std::string> log; // after a reward and, on a new movie, a nothing
    };
    const Case cases[] = {
        {"home screen only", {{Kind::Home, 10}}, {}},
        {"classes swapped", {{Kind::Work, 24}, {Kind::Battle, 28}, {Kind::Movie, 33}}, {}},
        {"plain layers", {{Kind::Plain, 24}, {Kind::Plain, 28}, {Kind::Plain, 33}}, {}},
        {"one right",
         {{Kind::Movie, 24}, {Kind::Movie, 28}, {Kind::Home, 33}},
         {"movie:reward", "movie:nothing"}},
        {"battle alone", {{Kind::Battle, 33}}, {"battle:reward", "battle:nothing"}},
        {"no scene", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdController::end();
        // An empty list stands for no running scene at all, not for a scene without layers.
        if (c.layers.empty()) {
            scenefakes::endScene();
        } else {
            scenefakes::runScene(c.layers);
        }
        scenefakes::log().clear();
        play(activity, "MR");
        // The flag follows the callbacks even when no layer was there to be told.
        EXPECT_TRUE(ads()->isRewardGranted());
        play(activity, "MN");
        EXPECT_FALSE(ads()->isRewardGranted());
        EXPECT_EQ(scenefakes::log(), c.log);
    }
}

TEST_F(AdControllerTest, TheHostsAnswerAfterItsDelayReachesTheScene) {
    struct Case {
        host::MovieOutcome outcome;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {host::MovieOutcome::Watched, {"work:reward"}},
        {host::MovieOutcome::NotShown, {"work:nothing"}},
        {host::MovieOutcome::Silent, {}},
    };
    for (const auto& c : cases) {
        scenefakes::runScene({{Kind::Work, 28}});
        scenefakes::log().clear();
        activity.setMovieOutcome(c.outcome, 1.5);
        // The controller is kept between cases; showMovie clears the reward left by the Watched
        // case, so the NotShown report is not ignored.
        ads()->showMovie();
        activity.update(1.0);
        EXPECT_TRUE(scenefakes::log().empty());
        // 1.0 and 0.5 add up to exactly 1.5 in binary, so the answer falls due in this update and
        // not a step later.
        activity.update(0.5);
        EXPECT_EQ(scenefakes::log(), c.log);
    }
}

TEST_F(AdControllerTest, AMissingHostMethodIsSilentAndStillClearsTheReward) {
    // Grants a reward first, so that the later check can show the flag being cleared although no
    // host call goes out.
    play(activity, "MR");
    activity.removeMethod("showMovieJni");
    activity.clearRecords();
    ads()->showMovie();
    EXPECT_TRUE(activity.calls().empty());
    EXPECT_FALSE(ads()->isRewardGranted());
    // With no Java VM there is no JNIEnv to call through; the two calls must simply return.
    host::JniBridge::setJavaVM(nullptr);
    ads()->showInter();
    ads()->showBanner();
    EXPECT_TRUE(activity.calls().empty());
}

} // namespace
