/*
 * Gives StoryTalkWindow the novel skin and passes build() a pointer that may be null.
 */
#include "story/BaseTalkDialog.h"

#include "story/StorySkin.h"

#include <new>

BaseTalkDialog::BaseTalkDialog() : StoryTalkWindow(StorySkin::novel()) {}

BaseTalkDialog* BaseTalkDialog::create(const std::string&, const std::string&) {
    return build(new (std::nothrow) BaseTalkDialog());
}
