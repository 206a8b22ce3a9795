#pragma once
// A chapter title drawn from the album's glyph frames: digits and the letters of "D12W"
// (Japanese: the two halves of "episode 12") or "E12" (English: the episode caption), laid from
// the last character to the first so that the title ends at the node's origin.

#include "engine/Node.h"

#include <new>
#include <string>

class HistoryTitleSprite : public engine::Node {
public:
    // Glyph codes, which tag the glyph sprites: a digit's value, else the letter.
    static constexpr int kEpisodeStart = 'D';
    static constexpr int kEpisodeEnd = 'W';
    static constexpr int kEnglishEpisode = 'E';
    static constexpr int kPrologue = 'P';

    CREATE_FUNC(HistoryTitleSprite);

    // Replaces the glyphs; a character whose frame the sheet lacks is left out.
    void setString(const std::string& text);

private:
    HistoryTitleSprite() = default;
};
