/*
 * Sends advertisement requests to static host methods, found by name and JNI signature, and
 * receives the reward movie's outcome through two exported functions that hand it to AdController.
 */
#include "core/NativeCodeAdsJni.h"

#include "core/AdController.h"
#include "core/HostCall.h"

void NativeCodeAdsJni::showInter() {
    hostcall::callStaticVoid("showInterJni", "()V");
}

void NativeCodeAdsJni::showAdMobInter() {
    hostcall::callStaticVoid("showAdMobInterJni", "()V");
}

void NativeCodeAdsJni::showMovie() {
    hostcall::callStaticVoid("showMovieJni", "()V");
}

void NativeCodeAdsJni::showBanner(int show) {
    // "(I)V" means one Java int and no result; jint matches it.
    hostcall::callStaticVoid("showBannerJni", "(I)V", jint(show));
}

// The host reports the reward movie's outcome on the engine's thread.
extern "C" JNIEXPORT void JNICALL VANTREL_HOST_NATIVE(movieCallBack)(JNIEnv*, jclass) {
    AdController::sharedInstance()->callbackReward();
}

extern "C" JNIEXPORT void JNICALL VANTREL_HOST_NATIVE(movieNothingCallBack)(JNIEnv*, jclass) {
    AdController::sharedInstance()->callbackNothing();
}
