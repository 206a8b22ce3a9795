/*
 * Builds the story backlog with the novel skin and returns build's result.
 */
#include "story/LogDialog.h"

#include "story/StorySkin.h"

#include <new>

LogDialog::LogDialog() : StoryBacklog(StorySkin::novel()) {}

LogDialog* LogDialog::create(const std::string& font) {
    return build(new (std::nothrow) LogDialog(), font);
}
