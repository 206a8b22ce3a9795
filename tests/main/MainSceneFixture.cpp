/*
 * Builds the files a scene test reads, first as frame lists and key-value maps in memory, then on
 * disk through the base fixture's writers. The home package is the widest: it also writes the idle
 * lines, the phrases and the tutorial package, while the title package and the heroine are
 * separate calls. The text lists share one layout, numbered keys padded to three digits beside a
 * "maxCount" that holds the last index rather than the number of entries. The files have to be
 * written before the code under test loads them.
 */
#include "MainSceneFixture.h"

#include "SampleHeroine.h"

#include "core/GameSettings.h"
#include "main/GameLayer.h"
#include "main/TimerNumberSprite.h"
#include "main/TimerSprite.h"

#include <cstdio>
#include <fstream>
#include <utility>

namespace {

// Pads with zeros to at least three places, so 7 becomes "007" and completes a key such as
// "novel007".
std::string threeDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%03d", n);
    return text;
}

// The tutorial frames use two places instead of three: kind 3 gives "tuto_rect03".
std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

} // namespace

void MainSceneFixture::writeTitlePackage() {
    writeSheet("Title_Title.plist", {{"title_back", 320, 480},   {"quillmoor_vod_ouen", 400, 640},
                                     {"title_str", 560, 280},    {"title_str_en", 560, 280},
                                     {"title_tap", 400, 64},     {"title_tap_en", 400, 64},
                                     {"btnSet", 200, 200},       {"font_set", 120, 48},
                                     {"font_set_en", 120, 48},   {"font_btnRPG", 120, 48},
                                     {"back_log", 280, 240},     {"lang_title", 320, 64},
                                     {"lang_title_en", 320, 64}, {"lang_bar", 260, 56},
                                     {"lang_font", 120, 40},     {"lang_font_en", 120, 40},
                                     {"btnTap", 120, 120},       {"back_white", 10, 10},
                                     {"dialog_close", 80, 80},   {"btnOK", 240, 96},
                                     {"font_ok", 40, 16}});
    // "title_str" and "title_str_en" exist twice, as 560 by 280 frames in the sheet and as image
    // files of 28 by 14. Changing one size leaves the other as it was.
    writeImage("title_str.png", 28, 14);
    writeImage("title_str_en.png", 28, 14);
    writeImage("title_str_rpg.png", 48, 16);
}

void MainSceneFixture::writeHomePackage() {
    // These sizes are part of what the tests check: expected positions are worked out from them,
    // so a new width or height here also has to be carried into the constants of the tests that
    // use it.
    std::vector<Frame> frames = {{"back_main", 320, 480},
                                 {"back_shop", 320, 480},
                                 {"back300", 160, 240},
                                 {"scroll_button", 56, 56},
                                 {"font_menu", 80, 32},
                                 {"font_menu_en", 80, 32},
                                 {"hand", 140, 140},
                                 {"heart_out", 100, 90},
                                 {"lgauge_in", 360, 60},
                                 {"lgauge_out", 360, 60},
                                 {"outer_sakura", 80, 80},
                                 {"font_tfeel", 200, 48},
                                 {"font_tfeel_en", 200, 48},
                                 {"font_fleft", 160, 40},
                                 {"font_fleft_en", 160, 40},
                                 {"btnFtime_ON", 120, 40},
                                 {"number_com", 16, 44},
                                 {"wnumber_com", 16, 44},
                                 {"number_slash", 24, 44},
                                 {"number_plus", 32, 44},
                                 {"number_minus", 32, 44},
                                 {"fukidashi02", 40, 30},
                                 {"fukidashi03", 240, 160},
                                 {"bubble", 72, 72},
                                 {"bubble_en", 72, 72},
                                 {"btnBubble", 120, 120},
                                 {"font_tbubble", 160, 40},
                                 {"font_tbubble_en", 160, 40},
                                 {"ques_dialog", 300, 320},
                                 {"font_main_questime", 400, 80},
                                 {"font_main_questime_en", 400, 80},
                                 {"ques_bar_in", 240, 24},
                                 {"ques_bar_out", 240, 24},
                                 {"btnAnswer", 280, 60},
                                 {"dialog_close", 80, 80}};
    // The menu panel and the settings dialog.
    frames.push_back({"scroll_back", 280, 170});
    // MenuPanelTest repeats this width as kBadgeWidth and places the ticket label by shares of it.
    frames.push_back({"btnNew", 40, 30});
    // The settings dialog's expected parking place, x = -300, follows from this width. The title
    // sheet has a frame of the same name at 280 by 240.
    frames.push_back({"back_log", 300, 300});
    for (const char* button : {"btnWork", "btnTool", "btnHistory", "btnInfo", "btnHome", "btnTV", "btnSNS"}) {
        frames.push_back({button, 200, 200});
    }
    // A caption goes in twice at one size, plain and with "_en", so the layout is the same in both
    // languages.
    for (const char* caption :
         {"font_work", "font_tool", "font_history", "font_info", "font_title", "font_tv", "font_set"}) {
        frames.push_back({caption, 160, 50});
        // The conversion to std::string is needed because two character pointers cannot be joined
        // with +.
        frames.push_back({std::string(caption) + "_en", 160, 50});
    }
    for (const char* button : {"btnTwitter_ON", "btnFacebook_ON", "btnLine_ON", "btnVolume_ON",
                               "btnVolume_OFF", "btnVibe_ON", "btnVibe_OFF"}) {
        frames.push_back({button, 80, 80});
    }
    for (int d = 0; d <= 9; ++d) {
        // Asking TimerNumberSprite for the names keeps the sheet in step with the class that looks
        // the frames up. Ten digits with both flag values make twenty frames.
        frames.push_back({TimerNumberSprite::frameName(d, false), kDigitWidth, kDigitHeight});
        frames.push_back({TimerNumberSprite::frameName(d, true), kDigitWidth, kDigitHeight});
    }
    // The sheet is written once, after the last push_back; a frame appended below this line would
    // not be in it.
    writeSheet("Main_Main.plist", frames);
    // Level 1 gives 5 where level 0 gives 3, so a stroke counted at the wrong level changes the
    // gauge by a different amount.
    writePackageFile("touchLevel.plist", {{"power000", kTouchPower}, {"power001", 5}});
    writePackageFile("quesLevel.plist", {{"power000", kQuesPower}, {"power001", 9}});
    // 11 is the last level, so the loop below runs to it inclusively and writes twelve prices,
    // "value000" to "value011".
    engine::ValueMap keyItems = {{"maxCount", 11}};
    for (int level = 0; level <= 11; ++level) {
        keyItems["value" + threeDigits(level)] = kKeyItemPrice;
    }
    writePackageFile("shop_keyitem.plist", keyItems);
    for (const char* effect : {"particle_touchcombo.plist", "particle_coin.plist", "particle_heart.plist"}) {
        writeParticle(effect);
    }
    writeFont("shop.fnt");
    writeIdleLines({{"a line,in two", "ki01"}, {"b line", "ai00"}, {"c line", "sample_02"}});
    // The argument is the last index: 3 writes four phrases, 0 to 3.
    writePhrases(3);
    writeTutorialPackage();
}

void MainSceneFixture::writeTutorialPackage() {
    // "hand" is in the home sheet too, at the same 140 by 140, so its size does not depend on
    // which sheet supplies it.
    std::vector<Frame> frames = {{"tutorial_dialog", 300, 150},
                                 {"btnTap", 160, 160},
                                 {"font_tap", 120, 40},
                                 {"font_tap_en", 120, 40},
                                 {"sd_zud00", 120, 120},
                                 {"sd_zud01", 120, 120},
                                 {"hand", 140, 140}};
    // Ten kinds with a light and a plain rectangle add twenty frames, numbered 00 to 09.
    for (int kind = 0; kind <= 9; ++kind) {
        frames.push_back({"tuto_light_rect" + twoDigits(kind), 120, 80});
        frames.push_back({"tuto_rect" + twoDigits(kind), 100, 60});
    }
    writeSheet("Tutorial_Tutorial.plist", frames);
    // Each kind's file, as long as its owner's page table needs.
    const std::pair<const char*, int> files[] = {{"tutorial_main", 25},   {"tutorial_shop", 19},
                                                 {"tutorial_work", 12},   {"tutorial_comp", 12},
                                                 {"tutorial_history", 4}, {"tutorial_story", 2}};
    for (const auto& [name, lastPage] : files) {
        std::vector<std::string> pages;
        // The last page is included: "tutorial_story" with 2 gets pages 0, 1 and 2, and its
        // "maxCount" comes out as 2 again.
        for (int page = 0; page <= lastPage; ++page) {
            pages.push_back("page " + std::to_string(page));
        }
        writeTutorialFile(name, pages);
    }
}

void MainSceneFixture::writeTutorialFile(const std::string& name, const std::vector<std::string>& pages) {
    // The size becomes an int before 1 is taken off, so an empty list gives -1 instead of wrapping
    // round as an unsigned number would.
    engine::ValueMap japanese = {{"maxCount", static_cast<int>(pages.size()) - 1}};
    // Copied while the map holds nothing but "maxCount", so both languages agree on the count
    // before their texts part.
    engine::ValueMap english = japanese;
    for (size_t page = 0; page < pages.size(); ++page) {
        japanese["novel" + threeDigits(static_cast<int>(page))] = "ja " + pages[page];
        english["novel" + threeDigits(static_cast<int>(page))] = pages[page];
    }
    writePackageFile(name + ".plist", japanese);
    writePackageFile(name + "_en.plist", english);
}

void MainSceneFixture::writeIdleLines(const std::vector<IdleLine>& lines) {
    engine::ValueMap japanese = {{"maxCount", static_cast<int>(lines.size()) - 1}};
    engine::ValueMap english = japanese;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string number = threeDigits(static_cast<int>(n));
        japanese["novel" + number] = lines[n].text;
        english["novel" + number] = "en " + lines[n].text;
        // The timeline is the same in both languages; just the text differs, so a test can tell
        // which file was read by the "en " in front.
        japanese["kind" + number] = english["kind" + number] = lines[n].timeline;
    }
    writePackageFile("question.plist", japanese);
    writePackageFile("question_en.plist", english);
}

void MainSceneFixture::writePhrases(int maxCount) {
    static const char* const timelines[] = {"ki01", "ai00", "ki02", "sample_02", "ai01"};
    engine::ValueMap japanese = {{"maxCount", maxCount}};
    engine::ValueMap english = japanese;
    // Counts up to and including maxCount, unlike the loops over lists above, which stop before
    // the size.
    for (int n = 0; n <= maxCount; ++n) {
        const std::string number = threeDigits(n);
        japanese["ques" + number] = "phrase " + std::to_string(n);
        english["ques" + number] = "en phrase " + std::to_string(n);
        japanese["ans" + number] = english["ans" + number] = "answer " + std::to_string(n);
        // The five timelines repeat in turn: phrase 3 gets "sample_02", and phrase 7 would get
        // index 2, "ki02".
        japanese["level" + number] = english["level" + number] = timelines[n % 5];
    }
    writePackageFile("word.plist", japanese);
    writePackageFile("word_en.plist", english);
}

void MainSceneFixture::writeHeroine() {
    // Made once: the model is the same in every test.
    static const std::vector<unsigned char> model = samples::sampleHeroineFile(samples::kHomeFraming);
    // Binary mode keeps the model's bytes as they are on platforms that translate line ends in
    // text files.
    std::ofstream out(package + GameLayer::kHeroineModel, std::ios::binary);
    out.write(reinterpret_cast<const char*>(model.data()), static_cast<std::streamsize>(model.size()));
    // A failure here leaves this function alone, without the trail image; the calling test goes on
    // unless it checks for the fatal failure itself.
    ASSERT_TRUE(out.good());
    writeImage("line.png", 8, 8);
}

// The shop tutorial's flag is left as it was, so a test that needs the full menu has to set it
// too.
void MainSceneFixture::finishTutorials() {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setPrologue(true);
    settings->setTutorialMain(true);
}

// Reads the digits back from the sprites rather than from a stored time, so the text is what the
// display holds: digits 0, 4, 3 and 0 give "04:30".
std::string MainSceneFixture::shown(const TimerSprite* timer) {
    std::string text;
    for (auto place : {TimerSprite::kMinuteTens, TimerSprite::kMinuteUnits, TimerSprite::kColon,
                       TimerSprite::kSecondTens, TimerSprite::kSecondUnits}) {
        // The colon's place has no digit to ask for, so its character is put in directly.
        text += place == TimerSprite::kColon ? ":" : std::to_string(timer->getSprite(place)->getDigit());
    }
    return text;
}
