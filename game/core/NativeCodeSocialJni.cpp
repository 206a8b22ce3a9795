/*
 * Turns each social request into one static host call, given by method name, JNI signature and
 * arguments. The signature must agree with the arguments in number, order and type, as the
 * compiler cannot check a string against them. One exported function runs the other way and lets
 * the host trigger SocialController::sendLocalPush.
 */
#include "core/NativeCodeSocialJni.h"

#include "core/HostCall.h"
#include "core/SocialController.h"

namespace {
// Two Java strings in, nothing returned.
const char* const kPictureAndText = "(Ljava/lang/String;Ljava/lang/String;)V";
// D is a Java double, so the delay may hold fractions of a second.
const char* const kTextAndDelay = "(Ljava/lang/String;D)V";
} // namespace

void NativeCodeSocialJni::showTwitter(const std::string& path, const std::string& text) {
    // Path first, text second: the signature shows two equal types, so only this order tells them
    // apart.
    hostcall::callStaticVoid("showTwitterJni", kPictureAndText, path, text);
}

void NativeCodeSocialJni::showFacebook(const std::string& path, const std::string& text) {
    hostcall::callStaticVoid("showFacebookJni", kPictureAndText, path, text);
}

void NativeCodeSocialJni::showLine(const std::string& text) {
    hostcall::callStaticVoid("showLineJni", "(Ljava/lang/String;)V", text);
}

void NativeCodeSocialJni::showAppirater() {
    hostcall::callStaticVoid("showAppiraterJni", "()V");
}

void NativeCodeSocialJni::showReview() {
    hostcall::callStaticVoid("showReviewJni", "()V");
}

void NativeCodeSocialJni::showManga() {
    hostcall::callStaticVoid("showMangaJni", "()V");
}

void NativeCodeSocialJni::makeVibration() {
    hostcall::callStaticVoid("makeVibrationJni", "()V");
}

void NativeCodeSocialJni::sendLocalPushFever(const std::string& text, double seconds) {
    // The jdouble cast makes the argument the type that D in kTextAndDelay names; the other three
    // push methods do the same.
    hostcall::callStaticVoid("sendLocalPushFeverJni", kTextAndDelay, text, jdouble(seconds));
}

void NativeCodeSocialJni::sendLocalPushBubble(const std::string& text, double seconds) {
    hostcall::callStaticVoid("sendLocalPushBubbleJni", kTextAndDelay, text, jdouble(seconds));
}

void NativeCodeSocialJni::sendLocalPushTouch(const std::string& text, double seconds) {
    hostcall::callStaticVoid("sendLocalPushTouchJni", kTextAndDelay, text, jdouble(seconds));
}

void NativeCodeSocialJni::sendLocalPushDays(const std::string& text, double seconds) {
    hostcall::callStaticVoid("sendLocalPushDaysJni", kTextAndDelay, text, jdouble(seconds));
}

// Takes no argument, so the call cannot single out one of the four kinds of notification.
void NativeCodeSocialJni::cancelLocalPush() {
    hostcall::callStaticVoid("cancelLocalPushJni", "()V");
}

// The host asks for the notifications to be scheduled anew, on the engine's thread.
extern "C" JNIEXPORT void JNICALL VANTREL_HOST_NATIVE(sampleNativeMethod)(JNIEnv*, jclass) {
    SocialController::sendLocalPush();
}
