#include "MainSceneFixture.h"

#include "core/GameSettings.h"

void MainSceneFixture::writeTitlePackage() {
    writeSheet("Title_Title.plist",
               {{"title_back", 320, 480},  {"quillmoor_vod_ouen", 400, 640}, {"title_str", 560, 280},
                {"title_str_en", 560, 280}, {"title_tap", 400, 64},           {"title_tap_en", 400, 64},
                {"btnSet", 200, 200},       {"font_set", 120, 48},            {"font_set_en", 120, 48},
                {"font_btnRPG", 120, 48},   {"back_log", 280, 240},           {"lang_title", 320, 64},
                {"lang_title_en", 320, 64}, {"lang_bar", 260, 56},            {"lang_font", 120, 40},
                {"lang_font_en", 120, 40},  {"btnTap", 120, 120},             {"back_white", 10, 10},
                {"dialog_close", 80, 80},   {"btnOK", 240, 96},               {"font_ok", 40, 16}});
    writeImage("title_str.png", 28, 14);
    writeImage("title_str_en.png", 28, 14);
    writeImage("title_str_rpg.png", 48, 16);
}

void MainSceneFixture::writeHomePackage() {
    writeSheet("Main_Main.plist", {{"back_main", 320, 480},
                                   {"back_shop", 320, 480},
                                   {"back300", 160, 240},
                                   {"scroll_button", 56, 56},
                                   {"font_menu", 80, 32},
                                   {"font_menu_en", 80, 32}});
    writePackageFile("touchLevel.plist", {{"power000", kTouchPower}, {"power001", 5}});
    writePackageFile("quesLevel.plist", {{"power000", kQuesPower}, {"power001", 9}});
    writePackageFile("shop_keyitem.plist", {{"maxCount", 0}, {"value000", "100000"}});
    for (const char* effect : {"particle_touchcombo.plist", "particle_coin.plist", "particle_heart.plist"}) {
        writeParticle(effect);
    }
}

void MainSceneFixture::finishTutorials() {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setPrologue(true);
    settings->setTutorialMain(true);
}
