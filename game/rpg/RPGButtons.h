#pragma once
// Buttons the RPG dialogs share, each with its dimmed pressed image (core/MenuButton.h):
//   answers   "rpg_btnAttack" captioned "font_btnyes" and "rpg_btnCancel" captioned
//             "font_btnno" (language forms), side by side in one menu
//   close     "rpg_talk_dialog_close" alone in a menu
// A button whose frame is missing is left out; a menu left with no button is null.

#include "engine/MenuItem.h"

namespace engine {
class Menu;
}

class RPGButtons {
public:
    static constexpr float kCaptionScale = 0.7f;

    static engine::Menu* answers(const engine::ccMenuCallback& yes, const engine::ccMenuCallback& no,
                                 float buttonScale, float spacing);
    static engine::Menu* close(const engine::ccMenuCallback& callback, float buttonScale);

private:
    RPGButtons() = delete;
};
