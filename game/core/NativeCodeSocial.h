/*
 * Lets game code reach the host's social features through static calls, without an instance and
 * without pulling in JNI.
 */
#pragma once
// The game's facade over the host's sharing, review, vibration and notification methods.

#include <string>

namespace SocialExt {

class NativeCodeSocial {
public:
    // Strings are taken by value, so a call works on its own copies and leaves the caller's
    // strings alone.
    static void showTwitter(std::string path, std::string text);
    static void showFacebook(std::string path, std::string text);
    static void showLine(std::string text);
    static void showAppirater();
    static void showReview();
    static void showManga();
    static void makeVibration();
    static void sendLocalPushFever(std::string text, double seconds);
    static void sendLocalPushBubble(std::string text, double seconds);
    static void sendLocalPushTouch(std::string text, double seconds);
    static void sendLocalPushDays(std::string text, double seconds);
    static void cancelLocalPush();
};

} // namespace SocialExt
