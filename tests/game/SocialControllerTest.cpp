/*
 * Checks the calls that SocialController makes to the Android host through JNI: local
 * notifications, sharing, vibration and a few screens. A HostActivity takes the place of the host
 * and records the calls and the JNI operations behind them, which the tests compare with lists
 * they expect. Which notifications are scheduled depends on waits stored in GameSettings and, when
 * several are pending, on one draw from the lrand48 generator, so the tests control its seed.
 * Records are cleared just before the action under test, since set-up steps could leave entries of
 * their own.
 */
#include "GameFixture.h"
#include "NextDraw.h"

#include "core/GameSettings.h"
#include "core/NativeCodeSocial.h"
#include "core/SocialController.h"
#include "engine/MessageBox.h"
#include "host/HostActivity.h"
#include "system/System.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using host::HostCall;

// The JNI signature shared by the push methods: a string and a double go in, nothing comes back.
const char* const kPushSig = "(Ljava/lang/String;D)V";
const std::string kBubbleEn = "Soap bubble was made!Please give her a question!";
const std::string kFeverEn = "You can play Dog Fever!Catch many dogs!";
const std::string kTouchEn = "You can pat her head!Check it now!";
const std::string kDaysEn = "Vod wants lonely";

// Builds the record expected for one notification. The text and seconds must be in the order of
// the signature, as records are compared as a whole.
HostCall push(const char* method, const std::string& text, double seconds) {
    return {method, kPushSig, {text, seconds}};
}
// Takes hours because the schedule is planned in whole hours, while the host gets seconds:
// bubble(2) expects 7200.
HostCall bubble(double hours) {
    return push("sendLocalPushBubbleJni", kBubbleEn, hours * 3600);
}
HostCall fever(double hours) {
    return push("sendLocalPushFeverJni", kFeverEn, hours * 3600);
}
HostCall touch(double hours) {
    return push("sendLocalPushTouchJni", kTouchEn, hours * 3600);
}
const HostCall kCancel{"cancelLocalPushJni", "()V", {}};
// 432000 seconds are 5 * 24 * 3600, five days. This constant is built from kDaysEn and so has to
// stay below it, since globals in one file are initialised from top to bottom.
const HostCall kDays = push("sendLocalPushDaysJni", kDaysEn, 432000);

class SocialControllerTest : public GameFixture {
protected:
    // The activity is installed before anything can call the host, and clearing comes last so that
    // a test starts with empty records.
    void SetUp() override {
        GameFixture::SetUp();
        activity.install();
        settings()->setLanguageNumber(1);
        activity.clearRecords();
    }
    static GameSettings* settings() { return GameSettings::sharedSettings(); }

    host::HostActivity activity;
};

TEST_F(SocialControllerTest, SendLocalPushCancelsFirstSchedulesByPendingWaitsAndDaysLast) {
    struct Case {
        const char* name;
        // Only the sign of a wait counts: above zero means pending. A fever wait of 1800 and a
        // bubble wait of 1 both lead to a notification after one hour.
        int bubbleWait, feverWait, touchWait;
        int draw; // the one random draw, -1 when none is made
        // Listed in the order the calls are made, which is not the order of their times. When only
        // fever and touch are pending, the touch call comes first.
        std::vector<HostCall> scheduled;
    };
    // Pending kinds share out the hours 1, 2 and 3 without repeats. Two kinds have two possible
    // orders, so the draw is 0 or 1. Three have six, so it is 0 to 5: a draw of 3 gives touch 1
    // hour, fever 2 and bubble 3.
    const Case cases[] = {
        {"none", 0, 0, 0, -1, {}},
        {"negative waits", -5, -1, 0, -1, {}},
        {"bubble", 1, 0, 0, -1, {bubble(1)}},
        {"fever", 0, 1800, -5, -1, {fever(1)}},
        {"touch", -5, 0, 1, -1, {touch(1)}},
        {"bubble fever k1", 10, 20, 0, 1, {bubble(1), fever(2)}},
        {"bubble fever k0", 10, 20, 0, 0, {bubble(2), fever(1)}},
        {"bubble touch k1", 10, 0, 20, 1, {bubble(1), touch(2)}},
        {"bubble touch k0", 10, 0, 20, 0, {bubble(2), touch(1)}},
        {"fever touch k1", 0, 10, 20, 1, {touch(1), fever(2)}},
        {"fever touch k0", 0, 10, 20, 0, {touch(2), fever(1)}},
        {"all k0", 1, 1, 1, 0, {bubble(1), fever(2), touch(3)}},
        {"all k1", 1, 1, 1, 1, {bubble(1), fever(3), touch(2)}},
        {"all k2", 1, 1, 1, 2, {bubble(3), fever(1), touch(2)}},
        {"all k3", 1, 1, 1, 3, {bubble(3), fever(2), touch(1)}},
        {"all k4", 1, 1, 1, 4, {bubble(2), fever(1), touch(3)}},
        {"all k5", 1, 1, 1, 5, {bubble(2), fever(3), touch(1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings()->setTmpBubbleTime(c.bubbleWait);
        settings()->setTmpFeverTime(c.feverWait);
        settings()->setTmpTouchTime(c.touchWait);
        int pending = (c.bubbleWait > 0) + (c.feverWait > 0) + (c.touchWait > 0);
        // The seed is chosen so that the next draw from 0 to 5, or from 0 to 1 with two kinds
        // pending, gives c.draw. It is kept for the replay below. Where no draw is expected any
        // fixed seed will do, and it is set by hand.
        long seed = c.draw >= 0 ? seedNextDraw(0, pending == 3 ? 5 : 1, c.draw) : 7;
        if (c.draw < 0) {
            srand48(seed);
        }
        activity.clearRecords();
        SocialController::sendLocalPush();

        // The cancel and the five-day notification frame the list even when nothing is pending.
        std::vector<HostCall> expected = {kCancel};
        expected.insert(expected.end(), c.scheduled.begin(), c.scheduled.end());
        expected.push_back(kDays);
        EXPECT_EQ(activity.calls(), expected);
        // Exactly one draw with two or three waits pending, none otherwise.
        long next = lrand48();
        // Replays the generator from the same seed, skipping one number if a draw was due. If
        // sendLocalPush drew more or fewer times, the two next values would differ.
        srand48(seed);
        if (c.draw >= 0) {
            lrand48();
        }
        EXPECT_EQ(next, lrand48());
    }
}

TEST_F(SocialControllerTest, NotificationTextsFollowTheGameLanguage) {
    struct Case {
        int language;
        std::vector<std::string> texts; // bubble, fever, touch, days
    };
    const std::vector<std::string> english = {kBubbleEn, kFeverEn, kTouchEn, kDaysEn};
    // Only language 0 has its own texts; 2 gets the English ones, like 1.
    const Case cases[] = {
        {0,
         {"シャボン玉がたまったよ！質問してあげてね！", "犬フィーバーができるよ！犬をたくさん捕まえてね！",
          "タッチがたまったよ！タッチしてあげてね！", "舞桜が寂しがってますよ。"}},
        {1, english},
        {2, english},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        settings()->setLanguageNumber(c.language);
        activity.clearRecords();
        // The odd delays 0.5 and -1 must reach the host unchanged: these methods neither round nor
        // reject them, and they take seconds, not hours.
        SocialController::sendLocalPushBubble(5);
        SocialController::sendLocalPushFever(0.5);
        SocialController::sendLocalPushTouch(-1);
        SocialController::sendLocalPushDays(432000);
        std::vector<HostCall> expected = {
            push("sendLocalPushBubbleJni", c.texts[0], 5),
            push("sendLocalPushFeverJni", c.texts[1], 0.5),
            push("sendLocalPushTouchJni", c.texts[2], -1),
            push("sendLocalPushDaysJni", c.texts[3], 432000),
        };
        EXPECT_EQ(activity.calls(), expected);
    }
}

TEST_F(SocialControllerTest, VibrationOnlyWhileTheSettingIsOn) {
    // The off case runs second, so it also shows that the setting is read on each call.
    for (bool on : {true, false}) {
        settings()->setVibration(on);
        activity.clearRecords();
        SocialController::makeVibration();
        EXPECT_EQ(activity.callsTo("makeVibrationJni").size(), on ? 1u : 0u) << on;
    }
}

TEST_F(SocialControllerTest, EachOperationMakesItsHostCall) {
    const char* const picture = "(Ljava/lang/String;Ljava/lang/String;)V";
    // The last case calls NativeCodeSocial directly. It sends the text it is given, "raw", so
    // choosing a text by language happens in the controller above it.
    struct Case {
        std::function<void()> run;
        HostCall call;
    };
    const Case cases[] = {
        {[] { SocialController::showTwitter("/w/gamescreen.png", "tweet"); },
         {"showTwitterJni", picture, {std::string("/w/gamescreen.png"), std::string("tweet")}}},
        {[] { SocialController::showFacebook("/w/gamescreen.png", "post"); },
         {"showFacebookJni", picture, {std::string("/w/gamescreen.png"), std::string("post")}}},
        {[] { SocialController::showLine("line text"); },
         {"showLineJni", "(Ljava/lang/String;)V", {std::string("line text")}}},
        {[] { SocialController::showReview(); }, {"showReviewJni", "()V", {}}},
        {[] { SocialController::showManga(); }, {"showMangaJni", "()V", {}}},
        {[] { SocialController::showAppirater(); }, {"showAppiraterJni", "()V", {}}},
        {[] { SocialController::cancelLocalPush(); }, kCancel},
        {[] { SocialExt::NativeCodeSocial::sendLocalPushFever("raw", 12.5); },
         push("sendLocalPushFeverJni", "raw", 12.5)},
    };
    for (const auto& c : cases) {
        activity.clearRecords();
        c.run();
        EXPECT_EQ(activity.calls(), std::vector<HostCall>{c.call});
        // Each local reference made for a call has to be released again. A native thread that
        // stays attached does not free them by itself, and their number is limited.
        EXPECT_EQ(activity.liveLocalRefs(), 0u) << c.call;
    }
}

TEST_F(SocialControllerTest, StringsAreMadeInArgumentOrderAfterTheLookupAndDeletedAfterTheClass) {
    // The text contains the two UTF-8 bytes of an accented letter, which must reach NewStringUTF
    // unchanged.
    SocialController::showTwitter("/w/gamescreen.png", "caf\xC3\xA9 #tag");
    settings()->setLanguageNumber(1);
    SocialController::sendLocalPushDays(432000);
    const std::string cls = host::JniBridge::hostClassPath();
    // The full sequence for two calls in a row. The strings are made only once the method is
    // found, and each call looks up the class afresh because its reference was deleted after the
    // previous one.
    const std::vector<std::string> log = {
        "FindClass " + cls,
        "GetStaticMethodID showTwitterJni (Ljava/lang/String;Ljava/lang/String;)V",
        "NewStringUTF /w/gamescreen.png",
        "NewStringUTF caf\xC3\xA9 #tag",
        "CallStaticVoidMethod showTwitterJni",
        "DeleteLocalRef class",
        "DeleteLocalRef string /w/gamescreen.png",
        "DeleteLocalRef string caf\xC3\xA9 #tag",
        "FindClass " + cls,
        "GetStaticMethodID sendLocalPushDaysJni (Ljava/lang/String;D)V",
        "NewStringUTF " + kDaysEn,
        "CallStaticVoidMethod sendLocalPushDaysJni",
        "DeleteLocalRef class",
        "DeleteLocalRef string " + kDaysEn,
    };
    EXPECT_EQ(activity.jniLog(), log);
    EXPECT_EQ(activity.liveLocalRefs(), 0u);
}

TEST_F(SocialControllerTest, AMissingHostMethodOrVmIsSilent) {
    activity.removeMethod("showTwitterJni");
    SocialController::showTwitter("/w/gamescreen.png", "tweet");
    EXPECT_TRUE(activity.calls().empty());
    EXPECT_EQ(activity.liveLocalRefs(), 0u);
    // Since the lookup fails first, no string is made, and so there is none to release on this
    // path.
    for (const auto& entry : activity.jniLog()) {
        EXPECT_EQ(entry.find("NewStringUTF"), std::string::npos) << "no string before a found method";
    }

    // Without a VM there is no JNI environment to call through. Both operations must simply
    // return, and sendLocalPush must get through all its steps without a crash.
    host::JniBridge::setJavaVM(nullptr);
    SocialController::sendLocalPush();
    SocialController::makeVibration();
    EXPECT_TRUE(activity.calls().empty());
}

TEST_F(SocialControllerTest, SmallHelpers) {
    // Despite its name, the helper tests for greater than zero: -5 gives false, just like 0.
    const std::pair<int, bool> notZero[] = {{-5, false}, {0, false}, {1, true}, {3600, true}};
    for (const auto& [v, want] : notZero) {
        EXPECT_EQ(SocialController::isNotZero(v), want) << v;
    }
    // Each row holds two values and the result: 1 if the first is larger, 0 if they are equal, -1
    // if it is smaller.
    const int bigger[][3] = {{2, 1, 1}, {1, 1, 0}, {-3, 4, -1}};
    for (const auto& c : bigger) {
        EXPECT_EQ(SocialController::checkTwoValuesBigger(c[0], c[1]), c[2]);
    }
    EXPECT_FALSE(SocialController::isIOS6());
    // The recorded message boxes are kept outside the fixture, so earlier ones are dropped before
    // counting. The ranking opens such a box and makes no host call.
    engine::clearRecordedMessageBoxes();
    SocialController::showRanking();
    ASSERT_EQ(engine::recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::recordedMessageBoxes()[0].message, "get_score");
    EXPECT_EQ(engine::recordedMessageBoxes()[0].title, "command");
    EXPECT_TRUE(activity.calls().empty());
}

} // namespace
