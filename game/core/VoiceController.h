#pragma once
// The characters' recorded lines, played as sound effects so that several may sound at once.
// Every start returns the effect id, or -1 (and plays nothing) while "SoundKey" is off; stops are
// never gated and take any id a start returned, -1 included.

class VoiceController {
public:
    static int startVoice(int n);     // "vod_%03d.mp3"
    static int startRPGVoice(int n);  // "rpg_%03d.mp3"
    static int startMainVoice(int n); // "main_%03d.mp3"
    static int startWordVoice(int n); // "word%02d.mp3"
    static int startTitleVoice();
    static int startTvVoice();

    // Party member (0, 1, 2) first, variant of the line second.
    static int startBattleVoice(int member, int variant);
    static int startBattleAttackVoice(int member, int variant);
    static int startBattleDamageVoice(int member, int variant);
    static int startBattleCureVoice(int member, int variant);
    static int startBattleDeadVoice(int member, int variant);
    static int startBattleFinishVoice(int member, int variant);
    static int startBattleLevelupVoice(int member, int variant);

    static void stopVoice(int id);
    // Every playing effect, sound effects included.
    static void stopAllVoice();
};
