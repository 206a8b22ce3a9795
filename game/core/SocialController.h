#pragma once
// Sharing, store review, the comic page, vibration and the local notifications, all
// through the host. Stateless.

#include <string>

class SocialController {
public:
    static void showTwitter(const std::string& path, const std::string& text);
    static void showFacebook(const std::string& path, const std::string& text);
    static void showLine(const std::string& text);
    static void showReview();
    static void showManga();
    static void showAppirater();
    // Only while the vibration setting is on.
    static void makeVibration();

    // Each notification with its text in the game's language, after `seconds`.
    static void sendLocalPushBubble(double seconds);
    static void sendLocalPushFever(double seconds);
    static void sendLocalPushTouch(double seconds);
    static void sendLocalPushDays(double seconds);
    static void cancelLocalPush();
    // Cancels the pending notifications and schedules them anew from the waits.
    static void sendLocalPush();

    static bool isNotZero(int value);
    static void showRanking();
    static bool isIOS6();
    // 1 when a > b, 0 when equal, -1 when a < b.
    static int checkTwoValuesBigger(int a, int b);
};
