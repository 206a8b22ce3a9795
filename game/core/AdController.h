#pragma once
// Banners, interstitials and the reward movie, all drawn by the host. Keeps whether the
// current reward movie was rewarded and hands its outcome to the scene that asked.

class AdController {
public:
    static AdController* sharedInstance();
    static void end();

    void initAd();
    // An interstitial: on a Japanese phone one of two kinds by a random draw.
    void showInter();
    // The interstitial shown on coming back to the foreground.
    void showBackInter();
    void showMovie();
    void showBanner();
    void stopBanner();
    void showNovelAd();
    void stopNovelAd();
    void showGoodAd();

    // The host's reports on the reward movie (movieCallBack, movieNothingCallBack).
    void callbackReward();
    void callbackNothing();

    bool isRewardGranted() const { return rewardGranted_; }

private:
    AdController() = default;

    bool rewardGranted_ = false;
};
