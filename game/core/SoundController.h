#pragma once
// The one place that starts music and sound effects. Every start reads "SoundKey" first and
// stays silent while it is off; stops are never gated. Effects play once at pitch 1, pan 0,
// gain 1; the game keeps no volume of its own.

#include <string>

class SoundController {
public:
    // Music. The guarded starts leave music that already plays alone.
    static void startTitleBGM();
    static void startMainBGM();
    static void startWorkBGM();
    static void startStory00BGM();
    static void startStory01BGM();
    static void startStory02BGM();
    static void startStory03BGM();
    static void startStory04BGM();
    static void startStory05BGM();
    static void startStory06BGM();
    static void startStory07BGM();
    static void startStory08BGM();
    static void startStory09BGM();
    static void startStory10BGM();
    static void startStory11BGM();
    static void startStory12BGM();
    static void startStoryBGM();
    static void startSadBGM();
    static void startTroubleBGM();
    static void startGameBGM();
    static void startBGM(const std::string& fileName);
    static void startRPGStoryBGM();
    static void startRPGMapBGM();
    static void startRPGBattleBGM();
    // Played once: the music falls silent at their end.
    static void startRPGFinishBGM();
    static void startRPGGameOverBGM();

    static void stopBackgroundMusic();
    static bool isBGMPlaying();

    // Effects.
    static void selectTapped();
    static void rpgSelectTapped();
    static void errorTapped();
    // Pauses music and effects, then plays the select sound.
    static void stopTapped();
    static void startSeShine();
    static void startSePingPong();
    static void startSeDoorHit();
    static void startSeDash();
    static void startSeMonster();
    static void startSeJoin();
    static void startSeMonDead();
    static void startSeEscape();
    static void startSeCure();
    static void startSeWind();
    static void startSeFire();
    static void startSeBubble();
    static void startSeStone();
    static void startSeYadoya();
    static void startSeLevelUp();
    static void startSeOugi();
    static void startSeFirework();
    static void startSeFirework02();
    static void startSeFirework03();

    static void startSeImpact(int n);
    static void startSeSlash(int n);
    static void startSeAttack(int n);
    static void startSeOugiZud(int n);
    static void startSeOugiDarur(int n);
    static void startSeOugiVod(int n);

    // Every playing effect, voices included.
    static void stopAllEffect();

    // A sound file name from a pattern of one or two integer conversions ("%03d" and the like).
    static std::string soundName(const char* pattern, int n);
    static std::string soundName(const char* pattern, int first, int second);
};
