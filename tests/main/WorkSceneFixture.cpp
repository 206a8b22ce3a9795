#include "WorkSceneFixture.h"

#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/Util.h"
#include "engine/Scene.h"
#include "main/WorkLayer.h"
#include "main/WorkPaperSprite.h"

#include <cstdio>
#include <map>

namespace {

// The buffer holds 31 characters and the terminator; snprintf cuts a longer name without an error.
// "value%03d" with 7 gives "value007".
std::string indexed(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

} // namespace

void WorkSceneFixture::SetUp() {
    MainSceneFixture::SetUp();
    writeWorkPackage();
    writeHomePackage();
}

void WorkSceneFixture::writeWorkPackage(const std::vector<int>& bounties) {
    std::vector<Frame> frames = {
        {"workbackground", 640, 960}, {"back_paper", 120, 150},       {"font_wanted", 160, 40},
        {"iconWCoin", 96, 96},        {"gold_info", 160, 36},        {"arrow_rare", 60, 80},
        {"font_rare", 80, 30},        {"work_syutyu", 200, 200},     {"btnBack", 200, 120},
        {"btnSet", 200, 200},         {"btnExchange", 240, 180},     {"btnFever_ON", kFeverButtonSize, kFeverButtonSize},
        {"btnReview", 200, 80},       {"dialog_close", 60, 60},      {"btnTwitter_ON", 80, 80},
        {"btnFacebook_ON", 80, 80},   {"btnLine_ON", 80, 80},        {"number_com", 16, 44},
        {"number_camma", 20, 44},     {"number_plus", 32, 44},       {"number_x", 32, 44},
        {"number_equal", 32, 44},     {"number_h", 32, 44},          {"back_log", 300, 300},
        {"btnVolume_ON", 80, 80},     {"btnVolume_OFF", 80, 80},     {"btnVibe_ON", 80, 80},
        {"btnVibe_OFF", 80, 80},
    };
    for (const char* caption : {"font_workcoin", "font_worktwice", "font_wan", "font_bonustime", "font_workfevertime",
                                "font_workfinish", "font_btnBack", "font_set", "font_workmovie", "font_workmovie_time",
                                "font_catfever", "font_tap", "font_catresult", "font_catcatch", "font_catnew",
                                "font_catsum", "font_catbonus", "font_cattotal", "font_btnCheer"}) {
        // Both the plain and the "_en" name get a frame of the same size, so a layout does not
        // depend on which one is looked up.
        frames.push_back({caption, 120, 40});
        frames.push_back({std::string(caption) + "_en", 120, 40});
    }
    for (int kind = 1; kind <= WorkLayer::kKinds; ++kind) {
        for (int pose = 1; pose <= 3; ++pose) {
            frames.push_back({CatSprite::frameName(kind, pose), kDogWidth, kDogHeight});
        }
    }
    for (int d = 0; d <= 9; ++d) {
        frames.push_back({NumberLabel::frameNameOf(d), kDigitWidth, kDigitHeight});
    }
    writeSheet("Dog_Dog.plist", frames);
    std::vector<Frame> poses;
    for (int pose = 1; pose <= 8; ++pose) {
        poses.push_back({indexed("vod_anime_%02d", pose), 300, 400});
    }
    writeSheet("VodAnime_VodAnime.plist", poses);

    // maxCount is the last index rather than the number of entries, because the keys start at
    // value000.
    engine::ValueMap dogs = {{"maxCount", WorkLayer::kKinds - 1}};
    for (int i = 0; i < WorkLayer::kKinds; ++i) {
        // A short list overrides only the first kinds: with bounties {70}, kind 1 pays 70 and kind
        // 2 falls back to 10 × 2 = 20.
        dogs[indexed("value%03d", i)] = static_cast<size_t>(i) < bounties.size() ? bounties[i] : 10 * (i + 1);
    }
    writePackageFile(WorkLayer::kBountyFile, dogs);
    for (const char* effect : {"particle_coin.plist", "particle_sakura.plist", "catParticle.plist"}) {
        writeParticle(effect);
    }
}

WorkLayer* WorkSceneFixture::enterWork() {
    runScene(WorkLayer::createScene());
    finishTransition();
    return runningLayer<WorkLayer>();
}

void WorkSceneFixture::finishWorkTutorial() {
    finishTutorials();
    GameSettings::sharedSettings()->setTutorialWork(true);
}

FakeWork* WorkSceneFixture::runFakeWork() {
    Util::sharedUtil()->addWorkFrame();
    FakeWork* work = FakeWork::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(work);
    runScene(scene);
    return work;
}

void WorkSceneFixture::seedSoThat(const std::function<bool()>& draws) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        sys::test::fixSeed(seed);
        // Ending Util makes the next draw start from the seed just fixed; otherwise the draws
        // would go on from the previous seed's sequence.
        Util::end();
        if (draws()) {
            // The predicate has used up draws, so the generator is rewound once more for the code
            // under test.
            Util::end();
            return;
        }
    }
    // FAIL returns from this function only: the failure is recorded, but the calling test
    // continues.
    FAIL() << "no seed makes those draws";
}

void WorkSceneFixture::reseed() {
    Util::end();
}

int WorkSceneFixture::roll(int low, int high) {
    return Util::sharedUtil()->getRandInt(low, high);
}

std::string WorkSceneFixture::textOf(const NumberLabel* label) {
    static const std::map<int, char> characters = [] {
        std::map<int, char> out;
        for (char c : std::string("0123456789,+x=H")) {
            out[NumberLabel::codeOf(c)] = c;
        }
        return out;
    }();
    // The glyphs are laid out from the right: the first child is the last character.
    std::string text;
    for (const engine::Node* glyph : label->getChildren()) {
        const auto found = characters.find(glyph->getTag());
        // An unknown tag becomes '?', so a wrong glyph shows up in the comparison instead of
        // vanishing. For "12H" the children are H, 2, 1, each inserted in front of the last.
        text.insert(text.begin(), found == characters.end() ? '?' : found->second);
    }
    return text;
}

engine::Vec2 WorkSceneFixture::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The content size is unscaled; the conversion applies the scale and position of the node and
    // its parents, so the point also fits a scaled dog.
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void WorkSceneFixture::tapOn(const engine::Node* node) {
    const engine::Vec2 at = centreOf(node);
    tap(at.x, at.y);
}
