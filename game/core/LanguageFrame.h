#pragma once
// Frames that carry text exist once per language: "name" for Japanese and "name_en" for English
// (language number 0 is Japanese, any other English). Scenes ask for a caption, a logo or a
// heading by its plain name and get the frame of the stored language.
//
//   LanguageFrame::name("font_set")      "font_set" or "font_set_en"
//   LanguageFrame::sprite("title_tap")   a new sprite of that frame, null when the sheet lacks it

#include <string>

namespace engine {
class Sprite;
}

class LanguageFrame {
public:
    static std::string name(const std::string& plainName);
    static engine::Sprite* sprite(const std::string& plainName);

private:
    LanguageFrame() = delete;
};
