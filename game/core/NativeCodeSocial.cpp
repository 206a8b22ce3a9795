/*
 * Forwards the game's sharing, review, vibration and notification requests to NativeCodeSocialJni
 * under the same method names. No state is kept and nothing is checked or changed on the way, so
 * empty texts and any delay reach the next layer as given.
 */
#include "core/NativeCodeSocial.h"

#include "core/NativeCodeSocialJni.h"

namespace SocialExt {

// The path goes before the text here and in showFacebook; both are strings, so the compiler would
// not notice a swap.
void NativeCodeSocial::showTwitter(std::string path, std::string text) {
    NativeCodeSocialJni::showTwitter(path, text);
}

void NativeCodeSocial::showFacebook(std::string path, std::string text) {
    NativeCodeSocialJni::showFacebook(path, text);
}

void NativeCodeSocial::showLine(std::string text) {
    NativeCodeSocialJni::showLine(text);
}

void NativeCodeSocial::showAppirater() {
    NativeCodeSocialJni::showAppirater();
}

void NativeCodeSocial::showReview() {
    NativeCodeSocialJni::showReview();
}

void NativeCodeSocial::showManga() {
    NativeCodeSocialJni::showManga();
}

void NativeCodeSocial::makeVibration() {
    NativeCodeSocialJni::makeVibration();
}

// The delay stays in seconds through this layer, with no conversion.
void NativeCodeSocial::sendLocalPushFever(std::string text, double seconds) {
    NativeCodeSocialJni::sendLocalPushFever(text, seconds);
}

void NativeCodeSocial::sendLocalPushBubble(std::string text, double seconds) {
    NativeCodeSocialJni::sendLocalPushBubble(text, seconds);
}

void NativeCodeSocial::sendLocalPushTouch(std::string text, double seconds) {
    NativeCodeSocialJni::sendLocalPushTouch(text, seconds);
}

void NativeCodeSocial::sendLocalPushDays(std::string text, double seconds) {
    NativeCodeSocialJni::sendLocalPushDays(text, seconds);
}

void NativeCodeSocial::cancelLocalPush() {
    NativeCodeSocialJni::cancelLocalPush();
}

} // namespace SocialExt
