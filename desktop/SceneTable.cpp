/*
 * Pairs scene class names with the functions that create those scenes, so that a scene can be
 * chosen by a piece of text. The list is built on first use and stays constant; a lookup hands
 * back the stored factory without calling it, so looking a scene up does not create it. A new
 * scene needs its include and its row here, or its name is not found.
 */
#include "SceneTable.h"

// One include and one row a scene, in the order of the folders, so that scenes added by
// different hands meet on different lines.
#include "main/CompLayer.h"
#include "main/GameLayer.h"
#include "main/HistoryLayer.h"
#include "main/ShopLayer.h"
#include "main/TitleLayer.h"
#include "main/WorkLayer.h"
#include "rpg/BattleLayer.h"
#include "rpg/RPGMapLayer.h"
#include "rpg/RPGShopLayer.h"
#include "rpg/RPGStatusLayer.h"
#include "story/MovieLayer.h"
#include "story/RPGStoryLayer00.h"
#include "story/RPGStoryLayer01.h"
#include "story/RPGStoryLayer02.h"
#include "story/RPGStoryLayer03.h"
#include "story/RPGStoryLayer04.h"
#include "story/RPGStoryLayer05.h"
#include "story/RPGStoryLayer06.h"
#include "story/RPGStoryLayer07.h"
#include "story/RPGStoryLayer08.h"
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

namespace desktop {

// The returned reference stays valid until the program ends. Nothing ties the text of a row to the
// class beside it, so a renamed class needs its string changed by hand.
const std::vector<SceneEntry>& sceneTable() {
    // A local static is initialised once, on the first call, and so does not depend on the order
    // in which the globals of other files are set up. The status scene needs an argument, which
    // its lambda supplies to fit the same factory type as the rest.
    static const std::vector<SceneEntry> table = {
        {"TitleLayer", &TitleLayer::createScene},
        {"GameLayer", &GameLayer::createScene},
        {"WorkLayer", &WorkLayer::createScene},
        {"ShopLayer", &ShopLayer::createScene},
        {"HistoryLayer", &HistoryLayer::createScene},
        {"CompLayer", &CompLayer::createScene},
        {"MovieLayer", &MovieLayer::createScene},
        {"StoryLayer00", &StoryLayer00::createScene},
        {"StoryLayer01", &StoryLayer01::createScene},
        {"StoryLayer02", &StoryLayer02::createScene},
        {"StoryLayer03", &StoryLayer03::createScene},
        {"StoryLayer04", &StoryLayer04::createScene},
        {"StoryLayer05", &StoryLayer05::createScene},
        {"StoryLayer06", &StoryLayer06::createScene},
        {"StoryLayer07", &StoryLayer07::createScene},
        {"StoryLayer08", &StoryLayer08::createScene},
        {"StoryLayer09", &StoryLayer09::createScene},
        {"StoryLayer10", &StoryLayer10::createScene},
        {"StoryLayer11", &StoryLayer11::createScene},
        {"StoryLayer12", &StoryLayer12::createScene},
        {"RPGStoryLayer00", &RPGStoryLayer00::createScene},
        {"RPGStoryLayer01", &RPGStoryLayer01::createScene},
        {"RPGStoryLayer02", &RPGStoryLayer02::createScene},
        {"RPGStoryLayer03", &RPGStoryLayer03::createScene},
        {"RPGStoryLayer04", &RPGStoryLayer04::createScene},
        {"RPGStoryLayer05", &RPGStoryLayer05::createScene},
        {"RPGStoryLayer06", &RPGStoryLayer06::createScene},
        {"RPGStoryLayer07", &RPGStoryLayer07::createScene},
        {"RPGStoryLayer08", &RPGStoryLayer08::createScene},
        {"RPGMapLayer", &RPGMapLayer::createScene},
        {"BattleLayer", &BattleLayer::createScene},
        {"RPGShopLayer", &RPGShopLayer::createScene},
        // The status scene of party member 0 (Zud).
        {"RPGStatusLayer", [] { return RPGStatusLayer::createScene(0); }},
    };
    return table;
}

// The match is exact and minds upper and lower case: "titlelayer" finds nothing. Should two rows
// share a name, the earlier one wins.
SceneFactory findScene(const std::string& name) {
    for (const SceneEntry& entry : sceneTable()) {
        if (name == entry.name) {
            return entry.create;
        }
    }
    // Callers have to test for this before they call the result.
    return nullptr;
}

} // namespace desktop
