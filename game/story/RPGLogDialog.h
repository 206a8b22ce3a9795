#pragma once
// The backlog of the RPG mode (frame "rpg_back_log", a blue scroll bar); it acts only under an
// RPGNovelBaseLayer.

#include "story/StoryBacklog.h"

#include <string>

class RPGLogDialog : public StoryBacklog {
public:
    // Null when the backlog's frame is missing.
    static RPGLogDialog* create(const std::string& font);

private:
    RPGLogDialog();
};
