#include "engine/SimpleAudioEngine.h"

namespace engine {

namespace {

SimpleAudioEngine* sInstance = nullptr;
double sFrameTime = 0.0;

} // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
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

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& filePath) {
    record("preloadBackgroundMusic", filePath);
    preloadedMusic_.insert(filePath);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath, bool loop) {
    record("playBackgroundMusic", filePath, loop);
    music_ = filePath;
    musicLoop_ = loop;
    musicState_ = MusicState::Playing;
}

void SimpleAudioEngine::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    musicState_ = MusicState::Stopped;
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (musicState_ == MusicState::Playing) {
        musicState_ = MusicState::Paused;
    }
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    if (musicState_ == MusicState::Paused) {
        musicState_ = MusicState::Playing;
    }
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    return musicState_ == MusicState::Playing;
}

bool SimpleAudioEngine::finishBackgroundMusic() {
    if (musicState_ != MusicState::Playing || musicLoop_) {
        return false;
    }
    musicState_ = MusicState::Stopped;
    return true;
}

void SimpleAudioEngine::preloadEffect(const std::string& filePath) {
    record("preloadEffect", filePath);
    preloadedEffects_.insert(filePath);
}

void SimpleAudioEngine::unloadEffect(const std::string& filePath) {
    record("unloadEffect", filePath);
    preloadedEffects_.erase(filePath);
}

unsigned int SimpleAudioEngine::playEffect(const std::string& filePath, bool loop, float, float, float) {
    unsigned int id = nextId_++;
    record("playEffect", filePath, loop, id);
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
