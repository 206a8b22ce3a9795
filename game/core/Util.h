#pragma once
// Small services every scene reaches through one object: random integers, counter and
// play-time formatting with the caps the labels can show, and string tools for data texts.

#include "engine/Vec2.h"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

class Util {
public:
    static Util* sharedUtil();
    // Destroys the instance; the next sharedUtil() builds and seeds it again.
    static void end();

    // Uniform in [a, b], both ends included, from the platform's 48-bit generator.
    int getRandInt(int a, int b);
    // `fallback` when a draw of 0..100 is at most `percent`, else uniform in [a, b].
    int getRandInt(int a, int b, int percent, int fallback);

    std::string formatNumber(uint64_t n);
    std::string formatString(const std::string& text);
    std::string formatTime(double seconds);

    // Caps of the counters the labels show.
    static constexpr uint64_t kMaxNumber = 999999999ull;
    static constexpr double kMaxDoubleNumber = 9999999.0;
    static constexpr double kMaxPlayTime = 35999999.0;
    uint64_t checkNumber(uint64_t n);
    double checkDoubleNumber(double x);
    double checkPlayTime(double x);

    uint64_t getNumberFromString(const std::string& text);
    std::string replaceString(const std::string& text, char ch);
    // Two numbers separated by `delimiter`, each read as an unsigned number and kept as its low
    // 32 bits signed (so "-5" gives -5); a text without the delimiter gives (its number, 0).
    engine::Vec2 splitPointFromString(const std::string& text, char delimiter);

    // ---- Common sprites (UtilSprites.cpp) ----
    // New autoreleased sprites for the caller to add. A frame or image that is not there (a
    // scene that did not load its sheet) gives null, or leaves that child out of a curtain.

    // The frame at 70 % of its colour, as a disabled button looks.
    engine::Sprite* getOffButton(const std::string& frameName);
    engine::Sprite* getOffButtonNoCash(const std::string& fileName);
    // Window-sized white curtains with the title image, invisible (opacity 0) until faded in.
    engine::Sprite* getEyeCatchSprite();
    engine::Sprite* getRPGEyeCatchSprite();
    // A hidden full-screen inverting flash.
    engine::Sprite* getEffectSprite();
    engine::Sprite* getBlackSprite();
    engine::Sprite* getWhiteSprite();
    engine::Sprite* getLineSprite();
    engine::Sprite* getParticleSprite(const std::string& frameName);

    // ---- Per-scene preload sets (UtilPreload.cpp) ----
    // Add: the scene's sprite sheets into the sprite-frame cache, then its sounds into the audio
    // engine. Remove: exactly the sounds its add preloaded; sheets go only with
    // removeAllSpriteFrame().
    void dataInit();
    void dataRPGInit();

    void addTitleFrame();
    void removeTitleFrame();
    void addHomeFrame();
    void removeHomeFrame();
    void addShopFrame();
    void addCompFrame();
    void addWorkFrame();
    void addAlbumFrame();
    void addTutorialFrame();
    void removeTutorialFrame();
    void addTalkDialogFrame();
    void addMovieFrame();
    void removeMovieFrame();

    void addStoryFrame00();
    void removeStoryFrame00();
    void addStoryFrame01();
    void removeStoryFrame01();
    void addStoryFrame02();
    void removeStoryFrame02();
    void addStoryFrame03();
    void removeStoryFrame03();
    void addStoryFrame04();
    void removeStoryFrame04();
    void addStoryFrame05();
    void removeStoryFrame05();
    void addStoryFrame06();
    void removeStoryFrame06();
    void addStoryFrame07();
    void removeStoryFrame07();
    void addStoryFrame08();
    void removeStoryFrame08();
    void addStoryFrame09();
    void removeStoryFrame09();
    void addStoryFrame10();
    void removeStoryFrame10();
    void addStoryFrame11();
    void removeStoryFrame11();
    void addStoryFrame12();
    void removeStoryFrame12();
    void addEndStory00();
    void removeEndStory00();
    void addEndStory01();
    void removeEndStory01();
    void addEndStory02();
    void removeEndStory02();

    void addRPGTalkDialogFrame();
    void addRPGMapFrame();
    void addRPGStatusFrame();
    void addRPGShopFrame();
    void removeRPGShopFrame();
    void addRPGStoryFrame00();
    void removeRPGStoryFrame00();
    void addRPGStoryFrame01();
    void removeRPGStoryFrame01();
    void addRPGStoryFrame02();
    void removeRPGStoryFrame02();
    void addRPGStoryFrame03();
    void removeRPGStoryFrame03();
    void addRPGStoryFrame04();
    void removeRPGStoryFrame04();
    void addRPGStoryFrame05();
    void removeRPGStoryFrame05();
    void addRPGStoryFrame06();
    void removeRPGStoryFrame06();
    void addRPGStoryFrame07();
    void removeRPGStoryFrame07();
    void addRPGStoryFrame08();
    void removeRPGStoryFrame08();

    // The battle: its sheets and two-member set, then what its set-up and its outcome add.
    void addRPGMainFrame();
    void addRPGVodVoice();
    void addRPGMonsterSE(int kind, bool thirdMemberLoaded);
    void addRPGOugiSE(int member);
    void addRPGLevelUpSE();
    void addRPGLevelUpVoice(int member);
    void addRPGGameOverSE();
    // Every sound the battle operations can have preloaded, whichever ran.
    void removeRPGMainFrame();

    void addVoice(const std::string& fileName);
    void removeVoice(const std::string& fileName);

    // Empties the sprite-frame cache, then the texture cache; sprites already made keep their
    // textures.
    void removeAllSpriteFrame();

    // ---- Share texts (UtilShare.cpp), UTF-8, in the language of "LanguageKey" ----
    std::string getSNSWords();
    std::string getSNSRPGWords();
    std::string getSNSScoreWords(int dogs);

    static constexpr const char* kAndroidStoreLink =
        "https://play.google.com/store/apps/details?id=jp.tarnwick.quillmoor";
    static constexpr const char* kIPhoneStoreLinkJapanese = "https://apps.apple.com/jp/app/id1461830218";
    static constexpr const char* kIPhoneStoreLinkEnglish = "https://apps.apple.com/us/app/id1461830218";

private:
    Util();
    Util(const Util&) = delete;
    Util& operator=(const Util&) = delete;
};
