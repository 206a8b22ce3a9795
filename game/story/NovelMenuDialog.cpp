/*
 * Gives the shared story menu the main story's skin; StoryMenu does the rest.
 */
#include "story/NovelMenuDialog.h"

#include "story/StorySkin.h"

#include <new>

NovelMenuDialog::NovelMenuDialog() : StoryMenu(StorySkin::novel()) {}

NovelMenuDialog* NovelMenuDialog::create() {
    return build(new (std::nothrow) NovelMenuDialog());
}
