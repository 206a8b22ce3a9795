// A walk over every RPG chapter's tables: each background, picture, member and face they name
// is in the sample pack, in the sheets the chapter itself loads, as are the frames its own calls
// name (the tutorial's pictures in both languages and its highlights, chapter 06's card); every
// step is on a node of the scenery (a member's steps on a member); each line has at most one row.

#include "StoryDriver.h"

#include "engine/SpriteFrameCache.h"
#include "story/RPGStoryChapter.h"
#include "story/RPGStoryCharaFace.h"
#include "story/RPGStoryLayer00.h"
#include "story/RPGStoryLayer01.h"
#include "story/RPGStoryLayer02.h"
#include "story/RPGStoryLayer03.h"
#include "story/RPGStoryLayer04.h"
#include "story/RPGStoryLayer05.h"
#include "story/RPGStoryLayer06.h"
#include "story/RPGStoryLayer07.h"
#include "story/RPGStoryLayer08.h"

#include <set>
#include <string>
#include <vector>

namespace {

using chapter::Kind;
using chapter::Op;

// One parameter of the suite: the name becomes part of the test's name, and create builds the
// scene whose tables are walked.
struct Chapter {
    const char* name;
    SceneFactory create;
    // Frames the chapter's own calls name; "+" at the end: in both languages.
    std::vector<std::string> ownFrames;
};

// A chapter with an empty list has only its tables walked. The constants are turned into
// std::string before the "+" is appended, since two character pointers cannot be added.
const Chapter kChapters[] = {
    {"RPGStoryLayer00", &RPGStoryLayer00::createScene, {}},
    {"RPGStoryLayer01",
     &RPGStoryLayer01::createScene,
     {std::string(RPGStoryLayer01::kWindowPicture) + "+", std::string(RPGStoryLayer01::kMapPicture) + "+",
      std::string(RPGStoryLayer01::kMapPictureNext) + "+", "tuto_light_rect00", "tuto_rect00", "tuto_light_rect01",
      "tuto_rect01", "rpg_btnAnswer"}},
    {"RPGStoryLayer02", &RPGStoryLayer02::createScene, {}},
    {"RPGStoryLayer03", &RPGStoryLayer03::createScene, {}},
    {"RPGStoryLayer04", &RPGStoryLayer04::createScene, {}},
    {"RPGStoryLayer05", &RPGStoryLayer05::createScene, {}},
    {"RPGStoryLayer06", &RPGStoryLayer06::createScene, {RPGStoryLayer06::kCardFrame}},
    {"RPGStoryLayer07", &RPGStoryLayer07::createScene, {}},
    {"RPGStoryLayer08", &RPGStoryLayer08::createScene, {}},
};

class RPGChapterTablesTest : public StoryDriver, public ::testing::WithParamInterface<Chapter> {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        useSamplePack();
    }
    // The cache is shared, so the answer depends on what is loaded at that moment: ask only after
    // the chapter has been created.
    static bool hasFrame(const std::string& frame) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) != nullptr;
    }
};

// googletest accepts only letters, digits and underscores in these names, and each must be unique,
// so a new row needs such a name.
INSTANTIATE_TEST_SUITE_P(RPGChapters, RPGChapterTablesTest, ::testing::ValuesIn(kChapters),
                         [](const ::testing::TestParamInfo<Chapter>& info) { return std::string(info.param.name); });

TEST_P(RPGChapterTablesTest, NameOnlyWhatThePackHolds) {
    runScene(GetParam().create());
    auto* chapter = runningLayer<RPGStoryChapter>();
    ASSERT_NE(chapter, nullptr);

    for (const chapter::Scenery& row : chapter->getScenery()) {
        // A row may name no frame, and a std::string must not be built from a null pointer.
        const std::string frame = row.frame ? row.frame : "";
        SCOPED_TRACE("scenery " + frame);
        if (row.kind == Kind::Backdrop || row.kind == Kind::Sprite) {
            EXPECT_TRUE(hasFrame(frame));
        } else if (row.kind == Kind::Member) {
            // Only the face is looked up by name; a member without its body frame is not built, so
            // the node check below covers the body.
            EXPECT_TRUE(hasFrame(RPGStoryCharaFace::frameName(row.member, row.memberFace)));
        }
        EXPECT_NE(chapter->getNode(row.slot), nullptr) << "built";
    }

    // One set serves all hooks, so a repeat within a hook or across two is caught: with rows {3,
    // 4} and {4, 5}, the second insert of 4 returns false.
    std::set<int> lines;
    for (const chapter::Hook& hook : chapter->getHooks()) {
        for (int line : hook.lines) {
            EXPECT_TRUE(lines.insert(line).second) << "line " << line << " has one row";
        }
        for (const chapter::Step& step : hook.steps) {
            // A hook with steps must list at least one line, as front() needs an element.
            SCOPED_TRACE("line " + std::to_string(hook.lines.front()));
            RPGStoryCharaSprite* member = chapter->getMember(step.slot);
            switch (step.op) {
            case Op::Picture:
                EXPECT_TRUE(hasFrame(step.name)) << step.name;
                break;
            case Op::CrossFade:
                EXPECT_TRUE(hasFrame(step.name) && hasFrame(step.other));
                break;
            case Op::MemberFace:
            case Op::MemberFaceFade:
                // Fatal, because the next line reads the member; it ends the whole test, so later
                // hooks go unchecked.
                ASSERT_NE(member, nullptr);
                EXPECT_TRUE(hasFrame(RPGStoryCharaFace::frameName(member->getUnique(), step.face)))
                    << "face " << step.face;
                break;
            case Op::Dim:
            case Op::SlideLeft:
            case Op::SlideRight:
                EXPECT_NE(member, nullptr) << "a member's step";
                break;
            // The remaining ops get only the node check after the switch.
            default:
                break;
            }
            // A negative slot marks a step that is tied to no node.
            if (step.slot >= 0) {
                EXPECT_NE(chapter->getNode(step.slot), nullptr) << "a step on a node of the scenery";
            }
        }
    }

    for (const std::string& own : GetParam().ownFrames) {
        // A name "x+" is looked up as "x" and "x_en", while "rpg_btnAnswer" is looked up as it
        // stands. An entry must not be empty, or back() has nothing to read.
        if (own.back() == '+') {
            const std::string frame = own.substr(0, own.size() - 1);
            EXPECT_TRUE(hasFrame(frame) && hasFrame(frame + "_en")) << frame << " in both languages";
        } else {
            EXPECT_TRUE(hasFrame(own)) << own;
        }
    }
}

} // namespace
