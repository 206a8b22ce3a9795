#include "core/AdController.h"

#include "core/NativeCodeAds.h"
#include "core/SceneServices.h"
#include "core/Util.h"
#include "system/System.h"

namespace {
AdController* gInstance = nullptr;

// The scenes that ask for reward movies, in the order they hear the outcome.
template <class Call> void notifyMovieScenes(Call call) {
    if (auto* movie = runningLayer<MovieLayerServices>(SceneTag::Movie)) {
        call(movie);
    }
    if (auto* work = runningLayer<WorkLayerServices>(SceneTag::Work)) {
        call(work);
    }
    if (auto* battle = runningLayer<BattleLayerServices>(SceneTag::Battle)) {
        call(battle);
    }
}
} // namespace

AdController* AdController::sharedInstance() {
    if (gInstance == nullptr) {
        gInstance = new AdController();
    }
    return gInstance;
}

void AdController::end() {
    delete gInstance;
    gInstance = nullptr;
}

void AdController::initAd() {}

void AdController::showInter() {
    // The phone's language, not the game's: the draw is made whatever it is.
    bool japanese = sys::deviceIsJapanese();
    int k = Util::sharedUtil()->getRandInt(0, 5);
    if (japanese && k != 0) {
        AdsExt::NativeCodeAds::showInter();
    } else {
        AdsExt::NativeCodeAds::showAdMobInter();
    }
}

void AdController::showBackInter() {
    AdsExt::NativeCodeAds::showInter();
}

void AdController::showMovie() {
    rewardGranted_ = false;
    AdsExt::NativeCodeAds::showMovie();
}

void AdController::showBanner() {
    AdsExt::NativeCodeAds::showBanner(1);
}

void AdController::stopBanner() {
    AdsExt::NativeCodeAds::showBanner(0);
}

void AdController::showNovelAd() {
    AdsExt::NativeCodeAds::showBanner(1);
}

void AdController::stopNovelAd() {
    AdsExt::NativeCodeAds::showBanner(0);
}

void AdController::showGoodAd() {}

void AdController::callbackReward() {
    rewardGranted_ = true;
    notifyMovieScenes([](auto* layer) { layer->callbackReward(); });
}

void AdController::callbackNothing() {
    // The host may also report "no reward" after the reward of the same movie.
    if (rewardGranted_) {
        return;
    }
    notifyMovieScenes([](auto* layer) { layer->callbackNothing(); });
}
