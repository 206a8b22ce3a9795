/*
 * Makes the RPG mode's talk window, a StoryTalkWindow given the RPG skin.
 */
#include "story/RPGTalkDialog.h"

#include "story/StorySkin.h"

#include <new>

RPGTalkDialog::RPGTalkDialog() : StoryTalkWindow(StorySkin::rpg()) {}

RPGTalkDialog* RPGTalkDialog::create(const std::string&) {
    return build(new (std::nothrow) RPGTalkDialog());
}
