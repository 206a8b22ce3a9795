/*
 * Gives the shared backlog the RPG skin and passes on the font.
 */
#include "story/RPGLogDialog.h"

#include "story/StorySkin.h"

#include <new>

RPGLogDialog::RPGLogDialog() : StoryBacklog(StorySkin::rpg()) {}

RPGLogDialog* RPGLogDialog::create(const std::string& font) {
    return build(new (std::nothrow) RPGLogDialog(), font);
}
