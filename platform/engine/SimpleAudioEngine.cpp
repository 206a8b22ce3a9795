/*
 * Keeps a model of one music slot and a map of effects, and logs the commands that change them.
 * Music progress is not ticked: it is worked out on demand from the shared frame time, the time
 * banked before the last pause and the moment of the last start or resume. The frame time lives
 * outside the instance, so it survives end(), and it has to be set before a command for that
 * command to be stamped and timed correctly.
 */
#include "engine/SimpleAudioEngine.h"

#include "engine/FileUtils.h"
#include "engine/MissingAsset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace {

SimpleAudioEngine* sInstance = nullptr;
double sFrameTime = 0.0;

// A sample sound is this text followed by its length in seconds.
constexpr char kSampleSound[] = "sample sound, seconds: ";
// The terminating zero is left out, so this is 23, the offset at which the number starts.
constexpr size_t kSampleSoundPrefix = sizeof kSampleSound - 1;

} // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    // Created on first use; after end() the next call builds a fresh engine, so pointers kept from
    // before end() are invalid.
    if (!sInstance) {
        sInstance = new SimpleAudioEngine();
    }
    return sInstance;
}

void SimpleAudioEngine::end() {
    delete sInstance;
    sInstance = nullptr;
}

void SimpleAudioEngine::setFrameTime(double seconds) {
    sFrameTime = seconds;
}

double SimpleAudioEngine::getFrameTime() {
    return sFrameTime;
}

void SimpleAudioEngine::record(const char* operation, const std::string& name, bool loop, unsigned int id) {
    AudioCall call;
    call.frameTime = sFrameTime;
    call.operation = operation;
    call.name = name;
    call.loop = loop;
    call.id = id;
    calls_.push_back(std::move(call));
}

// Only reports: the callers go on and change their state even when the file is not found.
void SimpleAudioEngine::checkFile(const std::string& filePath) {
    if (FileUtils::getInstance()->fullPathForFilename(filePath).empty()) {
        reportMissingAsset(filePath);
    }
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& filePath) {
    record("preloadBackgroundMusic", filePath);
    checkFile(filePath);
    preloadedMusic_.insert(filePath);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath, bool loop) {
    record("playBackgroundMusic", filePath, loop);
    checkFile(filePath);
    music_ = filePath;
    musicLoop_ = loop;
    musicState_ = MusicState::Playing;
    musicLength_ = soundLength(filePath);
    // Starting again, even with the same file, counts from zero, because both the banked time and
    // the start moment are reset.
    musicPlayed_ = 0.0;
    musicResumedAt_ = sFrameTime;
}

void SimpleAudioEngine::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    musicState_ = MusicState::Stopped;
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Music that has already run out must become Stopped first; otherwise it would be marked
    // Paused and a later resume would bring it back.
    settleMusic();
    if (musicState_ == MusicState::Playing) {
        // Banks the stretch since the last start or resume; the lower bound of zero keeps a frame
        // time that was set back from reducing it.
        musicPlayed_ += std::max(0.0, sFrameTime - musicResumedAt_);
        musicState_ = MusicState::Paused;
    }
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    // Stopped music stays stopped, since only the paused state can be resumed.
    if (musicState_ == MusicState::Paused) {
        musicResumedAt_ = sFrameTime;
        musicState_ = MusicState::Playing;
    }
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    return musicState_ == MusicState::Playing && !musicRanOut();
}

// With a length of 2, 0.5 banked and a resume at 10, the music runs out once the frame time
// reaches 11.5. A length of 0 means unknown and never runs out.
bool SimpleAudioEngine::musicRanOut() const {
    return musicState_ == MusicState::Playing && !musicLoop_ && musicLength_ > 0.0 &&
           musicPlayed_ + std::max(0.0, sFrameTime - musicResumedAt_) >= musicLength_;
}

void SimpleAudioEngine::settleMusic() {
    if (musicRanOut()) {
        musicState_ = MusicState::Stopped;
    }
}

bool SimpleAudioEngine::finishBackgroundMusic() {
    // Settling first makes music that ended by itself return false, so its end is not reported
    // here as a forced one.
    settleMusic();
    if (musicState_ != MusicState::Playing || musicLoop_) {
        return false;
    }
    musicState_ = MusicState::Stopped;
    return true;
}

std::string SimpleAudioEngine::sampleSoundFile(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%g\n", kSampleSound, seconds);
    return text;
}

double SimpleAudioEngine::soundLength(const std::string& filePath) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(filePath);
    if (path.empty()) {
        return 0.0;
    }
    // Only the head is read: a real sound file can be large, and its length is not ours to know.
    char head[64] = {};
    // The buffer is zeroed and one byte is held back, so the text stays terminated for strtod; a
    // file shorter than the buffer, or one that cannot be opened, just leaves zeros behind.
    std::ifstream in(path, std::ios::binary);
    in.read(head, sizeof head - 1);
    if (std::string(head, kSampleSoundPrefix) != kSampleSound) {
        return 0.0;
    }
    const double seconds = std::strtod(head + kSampleSoundPrefix, nullptr);
    // Infinite, NaN, zero and negative numbers all become 0, the value for an unknown length.
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

void SimpleAudioEngine::preloadEffect(const std::string& filePath) {
    record("preloadEffect", filePath);
    checkFile(filePath);
    preloadedEffects_.insert(filePath);
}

void SimpleAudioEngine::unloadEffect(const std::string& filePath) {
    record("unloadEffect", filePath);
    // Only the preloaded mark goes; effects already started from this file keep their entries.
    preloadedEffects_.erase(filePath);
}

// Pitch, pan and gain are accepted but not kept.
unsigned int SimpleAudioEngine::playEffect(const std::string& filePath, bool loop, float, float, float) {
    unsigned int id = nextId_++;
    record("playEffect", filePath, loop, id);
    checkFile(filePath);
    Effect effect;
    effect.name = filePath;
    effect.loop = loop;
    effects_[id] = effect;
    return id;
}

void SimpleAudioEngine::stopEffect(unsigned int soundId) {
    record("stopEffect", std::string(), false, soundId);
    effects_.erase(soundId);
}

void SimpleAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& entry : effects_) {
        if (entry.second.state == EffectState::Playing) {
            entry.second.state = EffectState::Paused;
        }
    }
}

void SimpleAudioEngine::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
}

SimpleAudioEngine::EffectState SimpleAudioEngine::getEffectState(unsigned int soundId) const {
    auto it = effects_.find(soundId);
    return it == effects_.end() ? EffectState::None : it->second.state;
}

std::string SimpleAudioEngine::getEffectName(unsigned int soundId) const {
    auto it = effects_.find(soundId);
    return it == effects_.end() ? std::string() : it->second.name;
}

std::vector<unsigned int> SimpleAudioEngine::getActiveEffects() const {
    std::vector<unsigned int> ids;
    for (const auto& entry : effects_) {
        ids.push_back(entry.first);
    }
    return ids;
}

} // namespace engine
