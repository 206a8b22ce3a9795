#pragma once
// The one list of sample assets: one asset a line, "kind name details", '#' starts a comment.
//
//   image  Default@2x.png        640x960
//   sheet  Title_Title.plist     title_bg=320x480 title_start=200x60
//   sheet  Effects.plist         spark=64x64:glow halo=128x128:ring   (white light, see FrameSpec)
//   sheet  Digits.plist          number_spr05=20x28:glyph=5            (a white character)
//   sheet  Backs.plist           back_white=64x96:white                (plain white, to tint)
//   sheet  Dialogs.plist         panel=300x300:panel                   (name small in a corner)
//   font   placeholder.fnt       2                 (the pixel font scaled by 2)
//   data   charactor_param000.plist  hp000=120 name="Two words" nested.key=1.5 flag=true
//   sound  bgm_title.mp3         95s               (its length; the file is a sample sound)
//   sound  vod_%03d.mp3  6-18,604-619  2.5s        (one sound for each number, "vod_006.mp3"...)
//   script novel00  lines=0-55 title="Sample 00" voices=1-5,600-603 speakers=1,2,3,0 break=,
//
// A script is a chapter script in both languages, NAME.plist and NAME_en.plist: one short
// sample line ("novel00 line 7") for each line number of `lines` (ranges, "0-34,100-102"),
// every fifth one with a line break in it (`break` in the Japanese file, '/' in the English
// one); voices are taken in turn from the ranges of `voices`, every fourth line has none (0);
// speaker codes are taken in turn from `speakers`. "maxCount" is the highest line number, and
// the title card is on unless `notitle` is given.
//
// A later line for a sheet or data file already listed adds its frames or keys to it, so each
// scene lists what it needs of a shared sheet beside its other assets; a frame or key listed
// twice is an error, and so is any other asset listed twice.
//
// Data values: whole numbers are integers, numbers with a point are reals, true and false are
// booleans, anything else (or anything quoted) is text; a dotted key makes nested dictionaries.

#include <string>
#include <utility>
#include <vector>

namespace sampleassets {

struct FrameSpec {
    // Labelled placeholder; or white light on transparency that a tint colours and additive
    // blending adds up: a soft disc filling the frame (glow) or a soft ring at its edge (ring);
    // or one character of the pixel font in white on transparency, as large as fits, for the
    // glyph frames of number labels (which tint them); or plain opaque white, for the frames
    // that scenes tint into backdrops, bands and lines (edged with one more pixel of white, so
    // that a frame stretched large keeps its edges); or a panel: the placeholder with its name
    // small in the top-left corner, so that what a dialog writes on it stays legible; or slats:
    // opaque white bars across the frame with transparent gaps, for a tinted blind; or a figure:
    // a labelled torso and a head standing on transparency, for a character's body, so that
    // characters side by side show each other and what is behind them.
    enum class Style { Label, Glow, Ring, Glyph, White, Panel, Slats, Figure };
    std::string name;
    int width = 0;
    int height = 0;
    Style style = Style::Label;
    char glyph = 0;
};

struct ScriptSpec {
    struct Range {
        int first;
        int last;
    };
    std::vector<Range> lines;
    std::vector<Range> voices;
    std::vector<int> speakers{1};
    std::string title;
    char lineBreak = '/';
    bool titleCard = true;
};

struct AssetSpec {
    enum class Kind { Image, Sheet, Font, Data, Sound, Script };
    Kind kind = Kind::Image;
    std::string name;
    int width = 0;        // image
    int height = 0;       // image
    int scale = 1;        // font
    double seconds = 0.0; // sound
    std::vector<FrameSpec> frames;
    struct Entry {
        std::string key;
        std::string value;
        bool quoted = false;
    };
    std::vector<Entry> values; // data
    ScriptSpec script;         // script
    int line = 0;
};

class AssetList {
public:
    // Sizes are capped so that a slip in the list cannot ask for gigabytes.
    static constexpr int kMaxSide = 4096;
    static constexpr double kMaxSeconds = 3600.0;
    // Script lines and voices are numbered in three digits ("novel%03d").
    static constexpr int kMaxScriptNumber = 999;

    // Lines that do not read are reported in `errors` ("line N: ...") and left out.
    static AssetList parse(const std::string& text);
    static AssetList read(const std::string& path);

    std::vector<AssetSpec> assets;
    std::vector<std::string> errors;
};

} // namespace sampleassets
