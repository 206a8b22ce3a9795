/*
 * Runs the game's social, advertising and notification code against a real Java VM and compares
 * the calls Java recorded, arguments included. Some tests call Java from C++; others have Java
 * call back into the native code, which then calls Java again. A fixed clock, a fixed language and
 * a fresh directory for each test keep texts, times and stored settings repeatable.
 */
#include "JvmHost.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/SocialController.h"
#include "core/Util.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "system/System.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class JvmGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(jvmtest::env(), nullptr);
        // mkdtemp overwrites the six X's in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vantrel_jvm_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        sys::setLogEcho(false);
        sys::test::fixClock(1709985600);
        sys::test::fixLanguage(true);
        // The settings and the store are dropped before the writable path moves, so the instances
        // created afterwards work in the new directory and carry nothing over from an earlier
        // test.
        GameSettings::end();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(root + "/");
        engine::UserDefault::setStorePath("");
        GameSettings::sharedSettings()->setLanguageNumber(0);
        jvmtest::takeCalls();
    }
    void TearDown() override {
        GameSettings::end();
        Util::end();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        std::error_code ec;
        // With the error code passed in, a failed removal is ignored instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(root, ec);
    }

    std::string root;
    sys::test::Scope systemScope;
};

TEST_F(JvmGameTest, SocialCallsReachTheJavaMethodsWithTheirArguments) {
    GameSettings::sharedSettings()->setVibration(true);
    SocialController::showTwitter("/data/gamescreen.png", "舞桜 #tarnwick");
    SocialController::showFacebook("/data/gamescreen.png", "fb");
    SocialController::showLine("line");
    SocialController::showReview();
    SocialController::showManga();
    SocialController::showAppirater();
    SocialController::makeVibration();
    SocialController::sendLocalPushBubble(3600);
    SocialController::sendLocalPushFever(7200);
    SocialController::sendLocalPushTouch(10800);
    SocialController::cancelLocalPush();
    // With vibration off the second makeVibration must not reach Java, so the expected list holds
    // makeVibrationJni once. The delays come back as "3600.0" because Java receives them as
    // floating-point numbers.
    GameSettings::sharedSettings()->setVibration(false);
    SocialController::makeVibration();
    const Calls expected = {
        "showTwitterJni(/data/gamescreen.png|舞桜 #tarnwick)",
        "showFacebookJni(/data/gamescreen.png|fb)",
        "showLineJni(line)",
        "showReviewJni()",
        "showMangaJni()",
        "showAppiraterJni()",
        "makeVibrationJni()",
        "sendLocalPushBubbleJni(シャボン玉がたまったよ！質問してあげてね！|3600.0)",
        "sendLocalPushFeverJni(犬フィーバーができるよ！犬をたくさん捕まえてね！|7200.0)",
        "sendLocalPushTouchJni(タッチがたまったよ！タッチしてあげてね！|10800.0)",
        "cancelLocalPushJni()",
    };
    EXPECT_EQ(jvmtest::takeCalls(), expected);
    EXPECT_FALSE(jvmtest::takeException());
}

TEST_F(JvmGameTest, AHostMethodThatThrowsIsLoggedAndClearedBeforeTheNextCall) {
    struct Case {
        const char* method;
        void (*call)();
        const char* recorded;
    };
    // The cases cover the argument shapes in use: none, an int, two strings, and a string with a
    // delay. The lambdas capture nothing, which lets them convert to plain function pointers.
    const Case cases[] = {
        {"showReviewJni", [] { SocialController::showReview(); }, "showReviewJni()"},
        {"showBannerJni", [] { AdController::sharedInstance()->showBanner(); }, "showBannerJni(1)"},
        {"showTwitterJni", [] { SocialController::showTwitter("/p.png", "t"); }, "showTwitterJni(/p.png|t)"},
        {"sendLocalPushTouchJni", [] { SocialController::sendLocalPushTouch(60); },
         "sendLocalPushTouchJni(タッチがたまったよ！タッチしてあげてね！|60.0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        sys::clearLog();
        // This arms one failure only. The failing call is still recorded before it throws, and the
        // showManga that follows has to succeed, which it could not do with an exception left
        // pending.
        jvmtest::callJava("failNextCall");
        c.call();
        EXPECT_FALSE(jvmtest::takeException()) << "left pending";
        SocialController::showManga();
        EXPECT_EQ(jvmtest::takeCalls(), (Calls{c.recorded, "showMangaJni()"}))
            << "the next call goes through";
        const std::vector<sys::LogLine> log = sys::logLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].priority, sys::LogWarn);
        EXPECT_EQ(log[0].text,
                  std::string(c.method) + " threw java.lang.IllegalStateException: the host failed; cleared");
    }
    // The banner case created the controller, and this fixture's TearDown does not end it.
    AdController::end();
}

TEST_F(JvmGameTest, AThrowingHostMethodInsideANativeCallbackLeavesTheRestToRun) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setLanguageNumber(1);
    settings->setTmpBubbleTime(0);
    settings->setTmpFeverTime(0);
    settings->setTmpTouchTime(0);
    jvmtest::callJava("failNextCall"); // the cancellation throws
    // The exception arises two levels deep, in Java called by a native that Java itself called. If
    // it escaped the native, callJava would report a failure and the days notification would be
    // missing.
    jvmtest::callJava("rescheduleNotifications");
    EXPECT_EQ(jvmtest::takeCalls(),
              (Calls{"cancelLocalPushJni()", "sendLocalPushDaysJni(Vod wants lonely|432000.0)"}));
}

TEST_F(JvmGameTest, JavaAskingForNotificationsReschedulesThemThroughTheNative) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setLanguageNumber(1);
    settings->setTmpBubbleTime(0);
    settings->setTmpFeverTime(0);
    // Only the touch time is above 0, so bubble and fever schedule nothing. The cancellation comes
    // first, or it would remove what was just scheduled; the days notification follows even when
    // all three times are 0.
    settings->setTmpTouchTime(120);
    jvmtest::callJava("rescheduleNotifications");
    const Calls expected = {
        "cancelLocalPushJni()",
        "sendLocalPushTouchJni(You can pat her head!Check it now!|3600.0)",
        "sendLocalPushDaysJni(Vod wants lonely|432000.0)",
    };
    EXPECT_EQ(jvmtest::takeCalls(), expected);
}

} // namespace
