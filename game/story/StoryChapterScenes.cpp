// The chapters by number, for the scenes that open one.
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

namespace {

// Indexed by chapter number, so the order is binding. The size comes from kLastChapter: raising
// that without adding an entry would still compile and leave a null at the end.
const SceneFactory kScenes[StoryChapter::kLastChapter + 1] = {
    &StoryLayer00::createScene, &StoryLayer01::createScene, &StoryLayer02::createScene,
    &StoryLayer03::createScene, &StoryLayer04::createScene, &StoryLayer05::createScene,
    &StoryLayer06::createScene, &StoryLayer07::createScene, &StoryLayer08::createScene,
    &StoryLayer09::createScene, &StoryLayer10::createScene, &StoryLayer11::createScene,
    &StoryLayer12::createScene,
};

} // namespace

// The range is tested before the array is read: 12 gives the last chapter, -1 and 13 give null.
// ChapterInfo::main() would clamp those two instead, so callers here must handle null.
SceneFactory StoryChapter::sceneFactory(int number) {
    return number >= 0 && number <= kLastChapter ? kScenes[number] : nullptr;
}
