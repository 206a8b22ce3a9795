#include "JvmHost.h"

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
        char pattern[] = "/tmp/vantrel_jvm_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        sys::setLogEcho(false);
        sys::test::fixClock(1709985600);
        sys::test::fixLanguage(true);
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

TEST_F(JvmGameTest, JavaAskingForNotificationsReschedulesThemThroughTheNative) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setLanguageNumber(1);
    settings->setTmpBubbleTime(0);
    settings->setTmpFeverTime(0);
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
