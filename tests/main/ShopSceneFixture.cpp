/*
 * Lays out on disk what a shop test needs and gives the test ways to drive and read the scene.
 * SetUp writes the home package, the sprite sheet and the property lists, so it has to run before
 * enterShop builds the layer. The sheet and the lists take their counts from kKeyItems and kItems,
 * which keeps pictures and data in step. Progress is set apart from the files, through
 * FileController and GameSettings, while tapOn and textOf work on the nodes of the scene that is
 * running.
 */
#include "ShopSceneFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "main/ShopLayer.h"
#include "main/WorkNumberLabel.h"

#include <cstdio>
#include <vector>

namespace {

// The format must hold exactly one int conversion. Text beyond 31 characters would be cut off
// silently; the longest name built here, font_shopkeyitem12, has 18.
std::string indexed(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

} // namespace

void ShopSceneFixture::SetUp() {
    MainSceneFixture::SetUp();
    // A caption frame in both languages.
    const auto both = [](std::vector<Frame>& frames, const std::string& name, float w, float h) {
        frames.push_back({name, w, h});
        frames.push_back({name + "_en", w, h});
    };
    writeHomePackage();
    std::vector<Frame> frames = {
        {"back_sakura", 480, 480},     {"gold_info", 220, 36},        {"iconWCoin", 96, 96},
        {"iconWHeart", 96, 96},        {"work_back_white", 100, 100}, {"scrollbar_vertical", 10, 20},
        {"shop_info00", 300, 60},      {"shop_info01", 300, 60},      {"shop_info02", 300, 60},
        {"shop_button00", 200, 70},    {"shop_button01", 200, 70},    {"shop_button02", 200, 70},
        {"shop_dialog", 300, 300},     {"btnExchange", 240, 120},     {"work_dialog_close", 60, 60},
        {"btnBack", 240, 120},         {"btnFight", 240, 120},        {"btnManga", 240, 120},
        {"font_shopcurrnum", 200, 44}, {"wnumber_spr100", 24, 44},    {"wnumber_camma", 16, 44},
        {"wnumber_plus", 32, 44},      {"wnumber_com", 16, 44},       {"wnumber_arrow", 32, 44},
        {"wnumber_per", 32, 44},
    };
    for (int d = 0; d <= 9; ++d) {
        frames.push_back({indexed("wnumber_spr%02d", d), 32, 44});
    }
    for (const char* caption :
         {"font_shopkey", "font_shopitem", "font_shoplevel", "font_shoptitlekey", "font_shoptitleitem",
          "font_shoptitlelevel", "font_btnExchange", "font_btnBack", "font_btnCheer", "font_btnManga",
          "font_shopdialog_time", "font_shopcurrtime", "font_shopdialog_level", "font_shopdialog_bought",
          "font_shopcurrlevel", "font_shopkeyitem_ques"}) {
        both(frames, caption, 200, 44);
    }
    for (int k = 0; k < kKeyItems; ++k) {
        both(frames, indexed("font_shopkeyitem%02d", k), 300, 44);
    }
    for (int i = 0; i < kItems; ++i) {
        both(frames, indexed("font_shopitem%02d", i), 300, 44);
    }
    both(frames, "font_shoplevelitem00", 300, 44);
    both(frames, "font_shoplevelitem01", 300, 44);
    writeSheet("Shop_Shop.plist", frames);

    // maxCount holds the last index, not the number of entries: 12 for thirteen key items,
    // numbered 000 to 012.
    engine::ValueMap keyItems = {{"maxCount", kKeyItems - 1}};
    for (int k = 0; k < kKeyItems; ++k) {
        // For k = 2 this gives exp002 = "3", value002 = "300" and display002 = "key item,2".
        keyItems[indexed("exp%03d", k)] = std::to_string(k + 1);
        keyItems[indexed("value%03d", k)] = std::to_string(100 * (k + 1));
        keyItems[indexed("display%03d", k)] = "key item," + std::to_string(k);
    }
    writePackageFile("shop_keyitem.plist", keyItems);
    // The English list has the same content, so a test that switches language sees the same
    // prices.
    writePackageFile("shop_keyitem_en.plist", keyItems);
    engine::ValueMap items = {{"maxCount", kItems - 1}};
    for (int i = 0; i < kItems; ++i) {
        // Effects go in as ints while the prices beside them are strings; item 3 has effect 1200
        // and price "40".
        items[indexed("exp%03d", i)] = kItemEffects[i];
        items[indexed("value%03d", i)] = std::to_string(10 * (i + 1));
        items[indexed("display%03d", i)] = "item," + std::to_string(i);
    }
    writePackageFile("shop_item.plist", items);
    writePackageFile("shop_item_en.plist", items);
    for (const char* file : {"touchLevel", "quesLevel"}) {
        engine::ValueMap levels = {{"display", std::string(file) + ",power"}};
        // Eleven levels, 0 to 10: power003 is 4 and exp003 is 3000, and level 0 costs nothing.
        for (int n = 0; n <= 10; ++n) {
            levels[indexed("power%03d", n)] = n + 1;
            levels[indexed("exp%03d", n)] = 1000 * n;
        }
        writePackageFile(std::string(file) + ".plist", levels);
        writePackageFile(std::string(file) + "_en.plist", levels);
    }
}

ShopLayer* ShopSceneFixture::enterShop() {
    runScene(ShopLayer::createScene());
    // Until the transition is over it is the running scene itself, so the layer can be fetched
    // only after this.
    finishTransition();
    return runningLayer<ShopLayer>();
}

void ShopSceneFixture::finishShopTutorial() {
    finishTutorials();
    GameSettings::sharedSettings()->setTutorialShop(true);
}

// The shop flag is written in both cases, so a plain release also turns an exchanged item back
// into one not yet exchanged.
void ShopSceneFixture::release(int k, bool exchanged) {
    FileController::setWant(k, 1);
    FileController::setShop(k, exchanged ? 1 : 0);
}

// The centre is taken in the node's own space and then converted, so the position and scale of its
// parents count: a 240 x 120 button is tapped at its local (120, 60).
void ShopSceneFixture::tapOn(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tap(at.x, at.y);
}

std::string ShopSceneFixture::textOf(const engine::Node* label) {
    static const std::string kChars = "0123456789,+:;*@-RL/";
    std::string text;
    const auto& glyphs = label->getChildren();
    // Glyphs are read from the last child to the first, so the last child gives the first
    // character. A glyph whose tag matches no character in kChars is left out of the text.
    for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
        for (char c : kChars) {
            if (WorkNumberLabel::codeOf(c) == (*it)->getTag()) {
                text += c;
                break;
            }
        }
    }
    return text;
}
