// A walk over every main chapter's tables: each frame, particle file, model and timeline they
// name is in the sample pack, the frames in the sheets the chapter itself loads, and each line
// has at most one row.

#include "StoryDriver.h"

#include "core/LanguageFrame.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "expression-node/ExpressionNode.h"
#include "expression/IExpressionPlayer.h"
#include "story/NovelExpressionRender.h"
#include "story/StoryChapter.h"
#include "story/StoryLayer00.h"
#include "story/StoryLayer01.h"
#include "story/StoryLayer02.h"
#include "story/StoryLayer03.h"
#include "story/StoryLayer04.h"
#include "story/StoryLayer05.h"
#include "story/StoryLayer06.h"
#include "story/StoryLayer07.h"
#include "story/StoryLayer08.h"
#include "story/StoryLayer09.h"
#include "story/StoryLayer10.h"
#include "story/StoryLayer11.h"
#include "story/StoryLayer12.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using chapter::Kind;
using chapter::Op;

// One parameter of the suite. It carries no tables, because the test reads them from the layer
// that create builds.
struct Chapter {
    const char* name;
    SceneFactory create;
};

// GoogleTest finds this by argument-dependent lookup and prints the chapter's name in its messages
// instead of the bytes of the struct.
void PrintTo(const Chapter& chapter, std::ostream* out) {
    *out << chapter.name;
}

// The names end up in the test names, so they must be unique and hold nothing but letters, digits
// and underscores.
const Chapter kChapters[] = {
    {"StoryLayer00", &StoryLayer00::createScene}, {"StoryLayer01", &StoryLayer01::createScene},
    {"StoryLayer02", &StoryLayer02::createScene}, {"StoryLayer03", &StoryLayer03::createScene},
    {"StoryLayer04", &StoryLayer04::createScene}, {"StoryLayer05", &StoryLayer05::createScene},
    {"StoryLayer06", &StoryLayer06::createScene}, {"StoryLayer07", &StoryLayer07::createScene},
    {"StoryLayer08", &StoryLayer08::createScene}, {"StoryLayer09", &StoryLayer09::createScene},
    {"StoryLayer10", &StoryLayer10::createScene}, {"StoryLayer11", &StoryLayer11::createScene},
    {"StoryLayer12", &StoryLayer12::createScene},
};

class ChapterTablesTest : public StoryDriver, public ::testing::WithParamInterface<Chapter> {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        useSamplePack();
    }

    // Looks in the cache and loads nothing, so a frame is found only if its sheet has been loaded
    // by the time of the call.
    static bool hasFrame(const std::string& frame) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) != nullptr;
    }
    static bool hasFile(const std::string& file) { return engine::FileUtils::getInstance()->isFileExist(file); }

    // The timelines of her model, main and difference.
    static std::set<std::string> timelinesOf(NovelExpressionRender* hero) {
        std::set<std::string> names;
        // Without a heroine or a player p is null, both loops end at once and the set stays empty,
        // which the caller asserts against.
        IExpressionPlayer* p = hero && hero->getHeroine() ? hero->getHeroine()->player() : nullptr;
        for (unsigned i = 0; p && i < p->CountMainTimelines(); ++i) {
            names.insert(p->GetMainTimelineLabelAt(i));
        }
        for (unsigned i = 0; p && i < p->CountDiffTimelines(); ++i) {
            names.insert(p->GetDiffTimelineLabelAt(i));
        }
        return names;
    }
};

INSTANTIATE_TEST_SUITE_P(MainChapters, ChapterTablesTest, ::testing::ValuesIn(kChapters),
                         [](const ::testing::TestParamInfo<Chapter>& info) { return std::string(info.param.name); });

TEST_P(ChapterTablesTest, NameOnlyWhatThePackHolds) {
    runScene(GetParam().create());
    auto* chapter = runningLayer<StoryChapter>();
    ASSERT_NE(chapter, nullptr);
    // Taken once from the model the chapter is built with. The steps below are compared with this
    // set even when a Model step comes before them, so a timeline that only a later model holds
    // would fail.
    const std::set<std::string> timelines = timelinesOf(chapter->getHeroine());
    ASSERT_FALSE(timelines.empty()) << "her model reads";

    for (const chapter::Scenery& row : chapter->getScenery()) {
        // A std::string must not be built from a null pointer, so a row without a frame gets an
        // empty name.
        const std::string frame = row.frame ? row.frame : "";
        SCOPED_TRACE("scenery " + frame);
        switch (row.kind) {
        case Kind::Backdrop:
        case Kind::Sprite:
        case Kind::Child:
            if (row.languageFrame) {
                // The scene is built in one language, so the other caption would go unnoticed. For
                // "vod_cg_picture00_font" the cache must also hold "vod_cg_picture00_font_en".
                EXPECT_TRUE(hasFrame(frame) && hasFrame(frame + "_en")) << "both languages";
            } else {
                EXPECT_TRUE(hasFrame(frame));
            }
            break;
        case Kind::Character:
            EXPECT_TRUE(hasFrame(frame));
            EXPECT_TRUE(hasFrame(row.face));
            break;
        case Kind::Particles:
        case Kind::Heroine:
            // These rows name files of their own and not frames of a sheet, so the file system is
            // asked and not the cache.
            EXPECT_TRUE(hasFile(frame));
            break;
        default:
            break;
        }
        // Reached by the kinds without an asset check too: whatever the row is, its slot must lead
        // to a node.
        EXPECT_NE(chapter->getNode(row.slot), nullptr) << "built";
    }

    std::set<int> lines;
    for (const chapter::Hook& hook : chapter->getHooks()) {
        for (int line : hook.lines) {
            EXPECT_TRUE(lines.insert(line).second) << "line " << line << " has one row";
        }
        for (const chapter::Step& step : hook.steps) {
            const std::string name = step.name ? step.name : "";
            // front() needs a hook that has steps to have at least one line as well.
            SCOPED_TRACE("line " + std::to_string(hook.lines.front()) + " " + name);
            switch (step.op) {
            case Op::Picture:
            case Op::Face:
            case Op::FaceFade:
                EXPECT_TRUE(hasFrame(name));
                break;
            case Op::CrossFade:
                EXPECT_TRUE(hasFrame(name));
                EXPECT_TRUE(hasFrame(step.other));
                break;
            case Op::Play:
            case Op::PlayOnce:
            case Op::HeroIn:
            case Op::HeroOut:
                // A set counts a name as 0 or 1, so 1 means that the model knows the timeline.
                EXPECT_EQ(timelines.count(name), 1u);
                break;
            case Op::Model:
                EXPECT_TRUE(hasFile(name));
                break;
            default:
                break;
            }
            // A negative slot means that the step is tied to no node; 0 is a slot like the others.
            if (step.slot >= 0) {
                EXPECT_NE(chapter->getNode(step.slot), nullptr) << "a step on a node of the scenery";
            }
        }
    }
}

} // namespace
