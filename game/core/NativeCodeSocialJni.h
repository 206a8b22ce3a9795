#pragma once
// The sharing, review, vibration and notification methods of the host activity, one
// static host call each. Strings are UTF-8 bytes; delays are seconds.

#include <string>

class NativeCodeSocialJni {
public:
    static void showTwitter(const std::string& path, const std::string& text);
    static void showFacebook(const std::string& path, const std::string& text);
    static void showLine(const std::string& text);
    static void showAppirater();
    static void showReview();
    static void showManga();
    static void makeVibration();
    static void sendLocalPushFever(const std::string& text, double seconds);
    static void sendLocalPushBubble(const std::string& text, double seconds);
    static void sendLocalPushTouch(const std::string& text, double seconds);
    static void sendLocalPushDays(const std::string& text, double seconds);
    static void cancelLocalPush();
};
