// Reading a particle property list: the emitter's settings, then its texture.
#include "engine/EmbeddedImage.h"
#include "engine/FileUtils.h"
#include "engine/MissingAsset.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace engine {

namespace {
// A number of the file; missing, non-numeric or non-finite values read as the fallback.
float number(const ValueMap& d, const char* key, float fallback = 0.0f) {
    // A key that is absent and a key holding null are treated alike, so callers see the fallback
    // in both cases.
    auto it = d.find(key);
    if (it == d.end() || it->second.isNull())
        return fallback;
    const double v = it->second.asDouble();
    // A NaN must not get through: std::clamp would hand it on unchanged, and casting it to int, as
    // the callers do for counts and enum values, is undefined.
    return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

// Builds the four channel keys from the prefix, so "startColor" reads startColorRed,
// startColorGreen, startColorBlue and startColorAlpha. A missing channel is 0, alpha included.
Color4F colour(const ValueMap& d, const std::string& prefix) {
    return Color4F(number(d, (prefix + "Red").c_str()), number(d, (prefix + "Green").c_str()),
                   number(d, (prefix + "Blue").c_str()), number(d, (prefix + "Alpha").c_str()));
}

// GL_ZERO and GL_ONE stand apart from the other factors, which run without gaps from GL_SRC_COLOR
// to GL_SRC_ALPHA_SATURATE. So 771 (GL_ONE_MINUS_SRC_ALPHA) passes and 2 does not; the
// constant-colour factors lie outside the range and are refused too.
bool isBlendFactor(int v) {
    return v == GL_ZERO || v == GL_ONE || (v >= GL_SRC_COLOR && v <= GL_SRC_ALPHA_SATURATE);
}

// Keeps the trailing slash so that a file name can be appended directly: "fx/fire.plist" gives
// "fx/", and a bare "fire.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
} // namespace

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(plistFile);
    const ValueMap dictionary = full.empty() ? ValueMap() : files->getValueMapFromFile(full);
    // An unresolved name and a file that yields no entries both arrive here as an empty map, so
    // one check reports either.
    if (dictionary.empty()) {
        reportMissingAsset(plistFile);
        return false;
    }
    // The resolved path is passed on, not the name asked for: its directory is where the texture
    // is looked for, and the path itself becomes part of the cache key of an embedded image.
    return initFromDictionary(dictionary, directoryOf(full), full);
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& dirname) {
    return initFromDictionary(dictionary, dirname, std::string());
}

// Shared by both public initialisers; an empty plistFile means the settings came from no file. The
// capacity is set first and the lifespan before the emission rate, because the default rate is
// worked out from both.
bool ParticleSystem::initFromDictionary(const ValueMap& d, const std::string& dirname,
                                        const std::string& plistFile) {
    const float total = number(d, "maxParticles");
    // Clamped while still a float, so the cast to int stays in range: -5 becomes 0 and 50000
    // becomes 20000.
    if (!initWithTotalParticles(static_cast<int>(std::clamp(total, 0.0f, float(MAX_TOTAL_PARTICLES)))))
        return false;

    angle_ = number(d, "angle");
    angleVar_ = number(d, "angleVariance");
    duration_ = number(d, "duration", DURATION_INFINITY);
    // Every negative duration means endless emission and is stored as the one constant, so -7
    // becomes -1.
    if (duration_ < 0.0f)
        duration_ = DURATION_INFINITY;

    const BlendFunc fallback = BlendFunc::ALPHA_PREMULTIPLIED;
    const int src = static_cast<int>(number(d, "blendFuncSource", static_cast<float>(fallback.src)));
    const int dst = static_cast<int>(number(d, "blendFuncDestination", static_cast<float>(fallback.dst)));
    // Each factor is checked on its own: a bad source falls back without discarding a valid
    // destination.
    blend_.src = isBlendFactor(src) ? static_cast<GLenum>(src) : fallback.src;
    blend_.dst = isBlendFactor(dst) ? static_cast<GLenum>(dst) : fallback.dst;

    startColor_ = colour(d, "startColor");
    startColorVar_ = colour(d, "startColorVariance");
    endColor_ = colour(d, "finishColor");
    endColorVar_ = colour(d, "finishColorVariance");

    startSize_ = number(d, "startParticleSize");
    startSizeVar_ = number(d, "startParticleSizeVariance");
    // A file without an end size gets the marker that keeps the start size, where a plain 0 would
    // shrink the particles to nothing.
    endSize_ = number(d, "finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
    endSizeVar_ = number(d, "finishParticleSizeVariance");

    setPosition(Vec2(number(d, "sourcePositionx"), number(d, "sourcePositiony")));
    posVar_ = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));

    startSpin_ = number(d, "rotationStart");
    startSpinVar_ = number(d, "rotationStartVariance");
    endSpin_ = number(d, "rotationEnd");
    endSpinVar_ = number(d, "rotationEndVariance");

    // A missing key reads as 0 and so lands in the default, as does any number other than 1 and 2.
    switch (static_cast<int>(number(d, "positionType"))) {
    case 1:
        positionType_ = PositionType::RELATIVE;
        break;
    case 2:
        positionType_ = PositionType::GROUPED;
        break;
    default:
        positionType_ = PositionType::FREE;
        break;
    }

    // Only 1 selects radius mode. The settings of both modes are read whichever is chosen, so a
    // later setEmitterMode() finds them filled in.
    mode_ = static_cast<int>(number(d, "emitterType")) == 1 ? Mode::RADIUS : Mode::GRAVITY;
    gravity_ = Vec2(number(d, "gravityx"), number(d, "gravityy"));
    speed_ = number(d, "speed");
    speedVar_ = number(d, "speedVariance");
    radialAccel_ = number(d, "radialAcceleration");
    radialAccelVar_ = number(d, "radialAccelVariance");
    tangentialAccel_ = number(d, "tangentialAcceleration");
    tangentialAccelVar_ = number(d, "tangentialAccelVariance");
    rotationIsDir_ = number(d, "rotationIsDir") != 0.0f;
    // Particles start at the file's maximum radius and end at its minimum.
    startRadius_ = number(d, "maxRadius");
    startRadiusVar_ = number(d, "maxRadiusVariance");
    endRadius_ = number(d, "minRadius");
    endRadiusVar_ = number(d, "minRadiusVariance");
    rotatePerSecond_ = number(d, "rotatePerSecond");
    rotatePerSecondVar_ = number(d, "rotatePerSecondVariance");

    // A negative lifespan becomes 0. With no rate in the file, 200 particles living 4 seconds give
    // 50 per second; a life of 0 gives a rate of 0 instead of a division by zero.
    life_ = std::max(0.0f, number(d, "particleLifespan"));
    lifeVar_ = number(d, "particleLifespanVariance");
    // Without a rate of its own the emitter keeps the system full over one life.
    const float rate = number(d, "emissionRate");
    if (rate > 0.0f)
        setEmissionRate(rate);
    else
        setEmissionRate(life_ > 0.0f ? static_cast<float>(totalParticles_) / life_ : 0.0f);

    // The outcome of the texture load is not passed back: an emitter whose picture cannot be found
    // still initialises.
    loadTexture(d, dirname, plistFile);
    return true;
}

// Tries the named file, then a cached texture of that name, then the image data embedded in the
// property list, and stops at the first that works.
void ParticleSystem::loadTexture(const ValueMap& d, const std::string& dirname,
                                 const std::string& plistFile) {
    auto text = [&](const char* key) {
        auto it = d.find(key);
        return it == d.end() ? std::string() : it->second.asString();
    };
    const std::string name = text("textureFileName");
    TextureCache* cache = TextureCache::getInstance();
    FileUtils* files = FileUtils::getInstance();
    if (!name.empty()) {
        // Beside the particle file first, then through the search paths.
        const bool absolute = name[0] == '/';
        const std::string beside = absolute ? name : dirname + name;
        Texture2D* found = nullptr;
        if (!dirname.empty() && files->isFileExist(beside))
            found = cache->addImage(beside);
        if (!found && files->isFileExist(name))
            found = cache->addImage(name);
        // No file gave a texture, but one may already be cached under the bare name, as happens
        // below when an embedded image is decoded.
        if (!found)
            found = cache->getTextureForKey(name);
        if (found) {
            setTexture(found);
            return;
        }
    }
    const std::string data = text("textureImageData");
    if (data.empty()) {
        // Only a named texture is reported; a property list with neither a name nor data leaves
        // the texture as it was.
        if (!name.empty())
            reportMissingAsset(name);
        return;
    }
    // Decoded once, then shared under the texture's name (or the particle file's); a
    // dictionary of no file with no texture name keeps its texture to itself.
    const std::string key =
        !name.empty() ? name : (plistFile.empty() ? std::string() : plistFile + "#textureImageData");
    if (Texture2D* cached = key.empty() ? nullptr : cache->getTextureForKey(key)) {
        setTexture(cached);
        return;
    }
    gl::Image image = decodeEmbeddedImage(data);
    if (image.empty())
        return;
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture)
        return;
    if (texture->initWithImage(std::move(image))) {
        if (!key.empty())
            cache->addTexture(texture, key);
        setTexture(texture);
    }
    // Gives up the reference held here since the texture was created, whether or not the image
    // could be loaded into it.
    texture->release();
}

} // namespace engine
