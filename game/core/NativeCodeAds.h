#pragma once
// The game's facade over the host's advertisement methods.

namespace AdsExt {

class NativeCodeAds {
public:
    static void showInter();
    static void showAdMobInter();
    static void showMovie();
    static void showBanner(int show);
};

} // namespace AdsExt
