#pragma once
// Makes the placeholder asset pack from the list: labelled images, sprite sheets (a PNG and
// its frame list), bitmap fonts (a .fnt and its page) and data property lists. Sounds are
// names only: the audio engine records what is played, so nothing is written for them, but
// every name made goes into the pack's manifest, "assets.txt".

#include "AssetList.h"

#include "gl/Png.h"

#include <string>
#include <vector>

namespace sampleassets {

class AssetPack {
public:
    // Writes every asset of `list` into `folder` (made when missing); false with `error` set
    // at the first file that cannot be written.
    static bool make(const AssetList& list, const std::string& folder, std::string* error);

    // A w × h image in a colour taken from `label`, with a border, its diagonals and the label
    // written across it as large as fits.
    static gl::Image placeholder(int width, int height, const std::string& label);

    // The frame list of a sheet as the sprite-frame cache reads it, and its image.
    struct Sheet {
        std::string plist;
        gl::Image image;
    };
    static Sheet sheet(const AssetSpec& spec);

    // The .fnt text of the pixel font at `scale` whose page is `pageFile`, and the page.
    struct Font {
        std::string fnt;
        gl::Image page;
    };
    static Font font(int scale, const std::string& pageFile);

    // The data list's dictionary as text.
    static std::string data(const AssetSpec& spec);

    // A chapter script in one language, as text; its file name is NAME.plist or NAME_en.plist.
    static std::string script(const AssetSpec& spec, bool english);
    static std::string scriptFile(const AssetSpec& spec, bool english);
};

} // namespace sampleassets
