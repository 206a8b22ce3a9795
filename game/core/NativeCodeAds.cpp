/*
 * Passes each advertisement request straight on to NativeCodeAdsJni, so game code needs only a
 * header free of JNI.
 */
#include "core/NativeCodeAds.h"

#include "core/NativeCodeAdsJni.h"

namespace AdsExt {

void NativeCodeAds::showInter() {
    NativeCodeAdsJni::showInter();
}

void NativeCodeAds::showAdMobInter() {
    NativeCodeAdsJni::showAdMobInter();
}

void NativeCodeAds::showMovie() {
    NativeCodeAdsJni::showMovie();
}

void NativeCodeAds::showBanner(int show) {
    NativeCodeAdsJni::showBanner(show);
}

} // namespace AdsExt
