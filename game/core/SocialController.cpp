/*
 * Passes sharing, store review, vibration and local notification requests on to the native layer,
 * and picks the notification texts by the game's language. The real work is in sendLocalPush,
 * which clears the old notifications, looks at which waits are running and spreads the new ones
 * over different hours. From there schedule turns a Push value into the matching public send
 * method, and that method fetches its text through pushText. No state is kept here; the settings
 * are read anew on each call.
 */
#include "core/SocialController.h"

#include "core/GameSettings.h"
#include "core/NativeCodeSocial.h"
#include "core/Util.h"
#include "engine/MessageBox.h"

namespace {

const double kHour = 3600.0;
const double kFiveDays = 432000.0;

// These values index both tables in pushText, so a new entry needs a text at the same position in
// each of them.
enum Push { Bubble, Fever, Touch, Days };

const char* pushText(Push push) {
    static const char* const japanese[] = {
        "シャボン玉がたまったよ！質問してあげてね！",
        "犬フィーバーができるよ！犬をたくさん捕まえてね！",
        "タッチがたまったよ！タッチしてあげてね！",
        "舞桜が寂しがってますよ。",
    };
    static const char* const english[] = {
        "Soap bubble was made!Please give her a question!",
        "You can play Dog Fever!Catch many dogs!",
        "You can pat her head!Check it now!",
        "Vod wants lonely",
    };
    // Language 0 gives Japanese and any other number English. The texts are literals, so the
    // returned pointer stays valid.
    return GameSettings::sharedSettings()->getLanguageNumber() == 0 ? japanese[push] : english[push];
}

void schedule(Push push, double seconds) {
    switch (push) {
    case Bubble:
        SocialController::sendLocalPushBubble(seconds);
        break;
    case Fever:
        SocialController::sendLocalPushFever(seconds);
        break;
    case Touch:
        SocialController::sendLocalPushTouch(seconds);
        break;
    case Days:
        SocialController::sendLocalPushDays(seconds);
        break;
    }
}

} // namespace

void SocialController::showTwitter(const std::string& path, const std::string& text) {
    SocialExt::NativeCodeSocial::showTwitter(path, text);
}

void SocialController::showFacebook(const std::string& path, const std::string& text) {
    SocialExt::NativeCodeSocial::showFacebook(path, text);
}

void SocialController::showLine(const std::string& text) {
    SocialExt::NativeCodeSocial::showLine(text);
}

void SocialController::showReview() {
    SocialExt::NativeCodeSocial::showReview();
}

void SocialController::showManga() {
    SocialExt::NativeCodeSocial::showManga();
}

void SocialController::showAppirater() {
    SocialExt::NativeCodeSocial::showAppirater();
}

void SocialController::makeVibration() {
    if (GameSettings::sharedSettings()->getVibration()) {
        SocialExt::NativeCodeSocial::makeVibration();
    }
}

void SocialController::sendLocalPushBubble(double seconds) {
    SocialExt::NativeCodeSocial::sendLocalPushBubble(pushText(Bubble), seconds);
}

void SocialController::sendLocalPushFever(double seconds) {
    SocialExt::NativeCodeSocial::sendLocalPushFever(pushText(Fever), seconds);
}

void SocialController::sendLocalPushTouch(double seconds) {
    SocialExt::NativeCodeSocial::sendLocalPushTouch(pushText(Touch), seconds);
}

void SocialController::sendLocalPushDays(double seconds) {
    SocialExt::NativeCodeSocial::sendLocalPushDays(pushText(Days), seconds);
}

void SocialController::cancelLocalPush() {
    SocialExt::NativeCodeSocial::cancelLocalPush();
}

void SocialController::sendLocalPush() {
    // Cancelling has to come before the scheduling below; done afterwards it would take the new
    // notifications away as well.
    cancelLocalPush();
    GameSettings* settings = GameSettings::sharedSettings();
    // Only whether each wait runs matters, not how long it still is.
    bool bubble = isNotZero(settings->getTmpBubbleTime());
    bool fever = isNotZero(settings->getTmpFeverTime());
    bool touch = isNotZero(settings->getTmpTouchTime());

    if (bubble && fever && touch) {
        // Hours of bubble, fever and touch for each draw.
        static const int hours[6][3] = {{1, 2, 3}, {1, 3, 2}, {3, 1, 2}, {3, 2, 1}, {2, 1, 3}, {2, 3, 1}};
        // Each row is an order of 1, 2 and 3, so no two notifications share an hour. With k = 2
        // the row is {3, 1, 2}: bubble after 10800 s, fever after 3600 s and touch after 7200 s.
        int k = Util::sharedUtil()->getRandInt(0, 5);
        schedule(Bubble, hours[k][0] * kHour);
        schedule(Fever, hours[k][1] * kHour);
        schedule(Touch, hours[k][2] * kHour);
    } else if (int(bubble) + int(fever) + int(touch) == 2) {
        // Covers the three possible pairs: bubble with fever, bubble with touch, and, when bubble
        // is not running, touch with fever.
        Push first = bubble ? Bubble : Touch;
        Push second = bubble ? (fever ? Fever : Touch) : Fever;
        // A draw of 1 puts the first at 3600 s and the second at 7200 s; a draw of 0 swaps them.
        bool firstSooner = Util::sharedUtil()->getRandInt(0, 1) == 1;
        schedule(first, (firstSooner ? 1 : 2) * kHour);
        schedule(second, (firstSooner ? 2 : 1) * kHour);
    } else if (bubble || fever || touch) {
        schedule(bubble ? Bubble : fever ? Fever : Touch, kHour);
    }
    // Scheduled on every call, even when no wait is running.
    schedule(Days, kFiveDays);
}

// True for positive values only: a wait of 0 or below counts as not running.
bool SocialController::isNotZero(int value) {
    return value > 0;
}

void SocialController::showRanking() {
    engine::MessageBox("get_score", "command");
}

bool SocialController::isIOS6() {
    return false;
}

int SocialController::checkTwoValuesBigger(int a, int b) {
    return a > b ? 1 : (a == b ? 0 : -1);
}
