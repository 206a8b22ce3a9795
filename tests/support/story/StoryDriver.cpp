/*
 * Drives a story scene from a test: it writes the sheets, fonts, models and scripts, starts the
 * scene, then taps and advances in steps of a sixtieth of a second. Content has to be written
 * before startStory runs the scene. The stepping helpers watch two locks, one on the input and one
 * on the window, to tell when the next tap is due. The state queries look the player up anew on
 * each call and give empty, false or default results when there is none.
 */
#include "StoryDriver.h"

#include "AssetList.h"
#include "AssetPack.h"
#include "SampleHeroine.h"

#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "story/StoryBacklog.h"
#include "story/StoryPlayer.h"
#include "system/System.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

// The fonts' pixel scale here: small pages, quick to write; the layout does not depend on it.
constexpr int kFontScale = 2;
constexpr float kFrame = 1.0f / 60.0f;

std::string lineKey(const char* prefix, int line) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%03d", prefix, line);
    return key;
}

// Read once, on first use, and kept for the process. Read errors stay in the list, where
// writeSampleSheet checks for them.
const sampleassets::AssetList& sampleList() {
    static const sampleassets::AssetList list = sampleassets::AssetList::read(VANTREL_SAMPLE_ASSET_LIST);
    return list;
}

const sampleassets::AssetSpec* sampleAsset(const std::string& name) {
    for (const sampleassets::AssetSpec& asset : sampleList().assets) {
        if (asset.name == name) {
            return &asset;
        }
    }
    return nullptr;
}

} // namespace

void StoryDriver::SetUp() {
    SceneFixture::SetUp();
    writeSampleSheet(kNovelSheet);
    writeSampleSheet(kRPGSheet);
    for (const char* font : {"novel", "rpg_novel"}) {
        const std::string page = std::string(font) + ".png";
        const sampleassets::AssetPack::Font f = sampleassets::AssetPack::font(kFontScale, page);
        ASSERT_TRUE(gl::writePng(package + page, f.page));
        std::ofstream(package + font + ".fnt") << f.fnt;
    }
}

// Frames named in leftOut are dropped and the rest keep their order; a name that matches no frame
// has no effect.
void StoryDriver::writeSampleSheet(const std::string& sheet, const std::vector<std::string>& leftOut) {
    ASSERT_EQ(sampleList().errors, std::vector<std::string>{});
    const sampleassets::AssetSpec* asset = sampleAsset(sheet);
    ASSERT_NE(asset, nullptr) << sheet << " is not in the sample pack";
    std::vector<Frame> frames;
    for (const sampleassets::FrameSpec& f : asset->frames) {
        if (std::find(leftOut.begin(), leftOut.end(), f.name) == leftOut.end()) {
            frames.push_back({f.name, static_cast<float>(f.width), static_cast<float>(f.height)});
        }
    }
    writeSheet(sheet, frames);
}

void StoryDriver::writeSampleAsset(const std::string& name) {
    using Kind = sampleassets::AssetSpec::Kind;
    using sampleassets::AssetPack;
    const sampleassets::AssetSpec* asset = sampleAsset(name);
    ASSERT_NE(asset, nullptr) << name << " is not in the sample pack";
    auto* files = engine::FileUtils::getInstance();
    switch (asset->kind) {
    case Kind::Sheet:
        writeSampleSheet(name);
        return;
    case Kind::Data:
        ASSERT_TRUE(files->writeStringToFile(AssetPack::data(*asset), package + name));
        return;
    case Kind::Script:
        for (const bool english : {false, true}) {
            ASSERT_TRUE(files->writeStringToFile(AssetPack::script(*asset, english),
                                                 package + AssetPack::scriptFile(*asset, english)));
        }
        return;
    default:
        FAIL() << name << ": only sheets, data files and scripts are written";
    }
}

void StoryDriver::writeSampleModels() {
    const struct {
        const char* name;
        samples::Outfit outfit;
    } kModels[] = {{"pelorin_vod_stand.psb", samples::Outfit::Dress},
                   {"pelorin_novel_seifuku.psb", samples::Outfit::Uniform}};
    for (const auto& m : kModels) {
        const std::vector<unsigned char> model = samples::sampleHeroineFile(samples::kStoryFraming, m.outfit);
        // The temporary stream is destroyed at the end of the statement, which closes the file
        // before a story can load it. Binary mode keeps the bytes unchanged.
        std::ofstream(package + m.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(model.data()), static_cast<std::streamsize>(model.size()));
    }
}

void StoryDriver::useSamplePack() {
    engine::FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS});
}

void StoryDriver::writeScript(const std::string& name, const Script& script) {
    engine::ValueMap map;
    for (size_t i = 0; i < script.lines.size(); ++i) {
        const int line = static_cast<int>(i);
        map[lineKey("novel", line)] = script.lines[i].text;
        map[lineKey("voice", line)] = script.lines[i].voice;
        map[lineKey("color", line)] = script.lines[i].speaker;
    }
    // Defaults to the index of the last line, not the number of lines: three lines give 2, an
    // empty script gives -1. A test can set maxCount to make it disagree with the lines.
    map["maxCount"] = script.maxCount.value_or(static_cast<int>(script.lines.size()) - 1);
    map["isTitleDisplaied"] = script.titleCard ? 1 : 0;
    map["title"] = script.title;
    // The same map goes out under both names, so the text is the same whichever of the two files
    // is loaded.
    writePackageFile(name + ".plist", map);
    writePackageFile(name + "_en.plist", map);
}

StoryDriver::Script StoryDriver::sampleScript(const std::string& name, int count) {
    static const int kSpeakers[] = {1, 2, 0};
    Script script;
    script.titleCard = false;
    for (int i = 0; i < count; ++i) {
        script.lines.push_back({name + " line " + std::to_string(i), i + 1, kSpeakers[i % 3]});
    }
    return script;
}

void StoryDriver::startStory(engine::Scene* scene) {
    runScene(scene);
    finishTransition();
    // With a title card the story is run on until both locks open or the wait times out. Without
    // one this returns right after the transition, whatever the locks are.
    if (StoryPlayer* story = player(); story && story->getTitleFlag() != 0) {
        runUntilUnlocked();
    }
}

// Returns at once, without advancing, when both locks are already open. limit is in seconds, and
// the check after the loop catches a lock that opens during the last step.
bool StoryDriver::runUntilUnlocked(double limit) {
    for (double t = 0.0; t < limit; t += kFrame) {
        if (!inputLocked() && !windowLocked()) {
            return true;
        }
        advance(kFrame);
    }
    return !inputLocked() && !windowLocked();
}

void StoryDriver::tapWindow() {
    StoryTalkWindow* window = talkWindow();
    ASSERT_NE(window, nullptr);
    const engine::Rect area = window->advanceArea();
    // The area is in the coordinates of the window's parent, hence the conversion from there. The
    // tap goes to its middle: a left edge of 10 and a width of 100 give x = 60.
    const engine::Vec2 at = window->getParent()->convertToWorldSpace(
        engine::Vec2(area.getMinX() + area.size.width / 2, area.getMinY() + area.size.height / 2));
    tap(at.x, at.y);
}

void StoryDriver::next() {
    tapWindow();
    runUntilUnlocked();
}

void StoryDriver::playTo(int line) {
    // A story that ends early makes player() null, which ends the loop and fails the first
    // assertion below. Jumping past the line, or starting beyond it, fails the second.
    while (player() && player()->getLineIndex() < line) {
        next();
    }
    ASSERT_NE(player(), nullptr);
    ASSERT_EQ(player()->getLineIndex(), line);
}

void StoryDriver::tapOutside() {
    tap(160, 400);
}

void StoryDriver::press(StoryTalkWindow::Button button) {
    StoryTalkWindow* window = talkWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getButton(button), nullptr);
    tapNode(window->getButton(button));
}

void StoryDriver::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    // The point is in the node's own space, so half its content size is its middle wherever the
    // node sits.
    const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tap(at.x, at.y);
}

// Taps whenever both locks are open until the story is leaving, then runs out the transition, and
// returns the number of window taps. When instead is given, it is asked before each tap, and a
// true result takes that tap's place and is not counted. limit is in seconds and covers both
// phases: 10 allows 600 frames.
int StoryDriver::playThrough(double limit, const std::function<bool()>& instead) {
    StoryPlayer* const story = player();
    const long frameLimit = std::lround(limit * 60.0);
    long frames = 0;
    long lockedFrames = 0;
    int taps = 0;
    longestLock_ = 0.0;
    while (story && frames < frameLimit && !story->isLeaving()) {
        if (inputLocked() || windowLocked()) {
            advance(kFrame);
            ++frames;
            // lockedFrames counts one unbroken locked stretch and restarts at zero once the locks
            // open, so this keeps the longest stretch in seconds: 30 frames give about 0.5.
            longestLock_ = std::max(longestLock_, static_cast<double>(++lockedFrames) * kFrame);
            continue;
        }
        lockedFrames = 0;
        if (instead && instead()) {
            advance(kFrame);
            ++frames;
            continue;
        }
        tapWindow();
        // A tap is charged as two frames, so a story that never leaves still reaches the frame
        // limit.
        frames += 2;
        ++taps;
    }
    // The way out: a curtain perhaps, then the fade through white into the next scene.
    for (bool faded = false; frames < frameLimit; ++frames) {
        // faded remembers that a transition was seen. The loop therefore waits through the frames
        // before the fade and stops once it is over; if no fade starts, the frame limit ends it.
        const bool fading = transitionDuration() > 0.0f;
        if (faded && !fading) {
            break;
        }
        faded = faded || fading;
        advance(kFrame);
    }
    return taps;
}

// Gives the lock time in seconds, counted in whole frames: 0 when the tap leaves nothing locked,
// about limit when the locks never open.
double StoryDriver::lockedAfterTap(double limit) {
    tapWindow();
    const long frameLimit = std::lround(limit * 60.0);
    long frames = 0;
    while ((inputLocked() || windowLocked()) && frames < frameLimit) {
        advance(kFrame);
        ++frames;
    }
    return frames * static_cast<double>(kFrame);
}

std::string StoryDriver::musicAfterTheSwitch() {
    StoryPlayer* story = player();
    if (story == nullptr) {
        return "";
    }
    story->volumeTapped(0);
    // Cleared between the two calls, so the result names music started by the second one, or is
    // empty if that started none. Sound calls recorded earlier are lost to later checks.
    audio()->clearCalls();
    story->volumeTapped(1);
    return lastMusicPlayed();
}

std::string StoryDriver::lastMusicPlayed() const {
    const std::vector<std::string> played = soundCalls("playBackgroundMusic");
    return played.empty() ? std::string() : played.back();
}

StoryPlayer* StoryDriver::player() const {
    return runningLayer<StoryPlayer>();
}

StoryTalkWindow* StoryDriver::talkWindow() const {
    StoryPlayer* story = player();
    return story ? story->getTalkWindow() : nullptr;
}

std::string StoryDriver::text() const {
    StoryPlayer* story = player();
    return story && story->getTextLabel() ? story->getTextLabel()->getString() : std::string();
}

std::string StoryDriver::name() const {
    StoryPlayer* story = player();
    return story && story->getNameLabel() ? story->getNameLabel()->getString() : std::string();
}

bool StoryDriver::nameShown() const {
    StoryPlayer* story = player();
    return story && story->getNameLabel() && story->getNameLabel()->isVisible();
}

engine::Color3B StoryDriver::textColour() const {
    StoryPlayer* story = player();
    // Black is also the answer when there is no label, so a test expecting black should check the
    // text as well.
    return story && story->getTextLabel() ? story->getTextLabel()->getColor() : engine::Color3B::BLACK;
}

std::vector<std::string> StoryDriver::backlog() const {
    StoryPlayer* story = player();
    return story && story->getBacklog() ? story->getBacklog()->getLines() : std::vector<std::string>{};
}

bool StoryDriver::inputLocked() const {
    StoryPlayer* story = player();
    return story && story->isInputLocked();
}

bool StoryDriver::windowLocked() const {
    StoryPlayer* story = player();
    return story && story->isWindowLocked();
}

std::vector<unsigned int> StoryDriver::effectsStopped() const {
    std::vector<unsigned int> ids;
    for (const engine::AudioCall& call : audio()->getCalls()) {
        if (call.operation == "stopEffect") {
            ids.push_back(call.id);
        }
    }
    return ids;
}

std::vector<int> StoryDriver::bannerRequests() const {
    std::vector<int> out;
    for (const host::HostCall& call : activity.callsTo("showBannerJni")) {
        const int* shown = call.args.empty() ? nullptr : std::get_if<int>(&call.args[0]);
        // A call with no argument, or whose first is not an int, becomes -1, so each request keeps
        // its place in the list.
        out.push_back(shown ? *shown : -1);
    }
    return out;
}

size_t StoryDriver::listenersOf(const engine::Node* node) {
    return node->getEventDispatcher()->getListenersForTarget(node).size();
}

std::vector<std::string> StoryDriver::missingAssetLines() {
    std::vector<std::string> missing;
    for (const sys::LogLine& line : sys::logLines()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (line.text.rfind("missing asset ", 0) == 0) {
            missing.push_back(line.text);
        }
    }
    // Empties the whole log, not just the matching lines, so the next call reports only what was
    // logged since.
    sys::clearLog();
    return missing;
}

// Looks at the node first and then down through its children, stopping at the first running
// action; a null node counts as idle.
bool StoryDriver::runsActions(const engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    if (node->getNumberOfRunningActions() > 0) {
        return true;
    }
    for (const engine::Node* child : node->getChildren()) {
        if (runsActions(child)) {
            return true;
        }
    }
    return false;
}
