#pragma once
// The advertisement methods of the host activity, one static host call each.

class NativeCodeAdsJni {
public:
    static void showInter();
    static void showAdMobInter();
    static void showMovie();
    // 1 shows the banner, 0 hides it.
    static void showBanner(int show);
};
