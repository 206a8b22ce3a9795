/*
 * Gives the shared story menu the RPG skin; StoryMenu does the rest.
 */
#include "story/RPGNovelMenuDialog.h"

#include "story/StorySkin.h"

#include <new>

RPGNovelMenuDialog::RPGNovelMenuDialog() : StoryMenu(StorySkin::rpg()) {}

RPGNovelMenuDialog* RPGNovelMenuDialog::create() {
    return build(new (std::nothrow) RPGNovelMenuDialog());
}
