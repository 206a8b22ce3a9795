#pragma once
// The audio engine. It plays no sound: it keeps the state a player would have (the music slot,
// the preloaded sounds, the effects by id) and records every command with the time of the frame
// it came in, for the tests and the desktop host.
//
// It knows the length of a sound whose file is a sample sound (sampleSoundFile(), as the sample
// asset pack writes them): music played once from it stops playing when that much frame time
// has passed while it played. Other files have no known length: their music plays until it is
// stopped, or until finishBackgroundMusic() ends it. A sound that the search paths do not hold
// is reported as a missing asset (MissingAsset.h) when it is preloaded or played.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    double frameTime = 0.0;
    std::string operation; // the method's name: "playBackgroundMusic", "stopEffect", ...
    std::string name;      // the sound file, for the calls that name one
    bool loop = false;     // the loop flag of the play calls
    unsigned int id = 0;   // the effect id returned by playEffect or given to stopEffect
};

class SimpleAudioEngine {
public:
    enum class EffectState { None, Playing, Paused };

    static SimpleAudioEngine* getInstance();
    // Drops the instance with its state and record.
    static void end();

    // The frame loop sets the time of the frame it runs (seconds since it started);
    // recorded calls carry it.
    static void setFrameTime(double seconds);
    static double getFrameTime();

    // Music: one slot. A play replaces whatever plays; stop keeps the data loaded.
    void preloadBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while music plays, not while it is paused, stopped or played to its end.
    bool isBackgroundMusicPlaying() const;

    // Effects: each play gets a new id, never reused. Unknown ids (-1 included) are harmless.
    void preloadEffect(const std::string& filePath);
    void unloadEffect(const std::string& filePath);
    unsigned int playEffect(const std::string& filePath, bool loop = false, float pitch = 1.0f,
                            float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned int soundId);
    void pauseAllEffects();
    void stopAllEffects();

    // The hook that stands for play-once music running out: it stops as at its natural end and
    // true is returned. Looping, paused or stopped music is left alone (false).
    bool finishBackgroundMusic();

    // The content of a sample sound of `seconds`, and the length of the sound file a name finds
    // through the search paths (0 when it is missing or not a sample sound).
    static std::string sampleSoundFile(double seconds);
    static double soundLength(const std::string& filePath);

    // What a listener would hear, for tests and the host.
    const std::string& getBackgroundMusic() const { return music_; } // "" before the first play
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    bool isBackgroundMusicPaused() const { return musicState_ == MusicState::Paused; }
    // The length of the music in the slot; 0 when it is not known.
    double getBackgroundMusicLength() const { return musicLength_; }
    bool isMusicPreloaded(const std::string& filePath) const { return preloadedMusic_.count(filePath) != 0; }
    bool isEffectPreloaded(const std::string& filePath) const {
        return preloadedEffects_.count(filePath) != 0;
    }
    size_t getPreloadedEffectCount() const { return preloadedEffects_.size(); }
    EffectState getEffectState(unsigned int soundId) const;
    // The file of a playing or paused effect; "" once it stopped or for an id never returned.
    std::string getEffectName(unsigned int soundId) const;
    std::vector<unsigned int> getActiveEffects() const; // playing or paused, in id order

    const std::vector<AudioCall>& getCalls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    enum class MusicState { Stopped, Playing, Paused };
    struct Effect {
        std::string name;
        bool loop = false;
        EffectState state = EffectState::Playing;
    };

    SimpleAudioEngine() = default;
    static void checkFile(const std::string& filePath);
    void record(const char* operation, const std::string& name = std::string(), bool loop = false,
                unsigned int id = 0);
    // Play-once music of a known length that has played that long.
    bool musicRanOut() const;
    // Music that ran out counts as stopped from then on.
    void settleMusic();

    std::string music_;
    bool musicLoop_ = false;
    MusicState musicState_ = MusicState::Stopped;
    double musicLength_ = 0.0;
    double musicPlayed_ = 0.0;    // frame time played before the last start or resume
    double musicResumedAt_ = 0.0; // frame time of the last start or resume
    std::set<std::string> preloadedMusic_;
    std::set<std::string> preloadedEffects_;
    std::map<unsigned int, Effect> effects_; // playing and paused effects by id
    unsigned int nextId_ = 1;
    std::vector<AudioCall> calls_;
};

} // namespace engine
