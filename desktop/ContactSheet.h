#pragma once
// Every screenshot of a run on one page (--contact): the shots in the order taken, shrunk to
// thumbnails in rows, each captioned with its file name and the scene it shows.

#include "gl/Png.h"

#include <string>
#include <vector>

namespace desktop {

class ContactSheet {
public:
    static constexpr int kThumbnailWidth = 240;
    static constexpr int kColumns = 6;
    static constexpr int kGap = 8;
    static constexpr int kCaptionScale = 2;

    // Keeps a thumbnail of the shot (not the shot), so a long run holds little.
    void add(const gl::Image& shot, const std::string& file, const std::string& scene);
    size_t size() const { return cells_.size(); }

    // The page; an empty image when there is no shot.
    gl::Image compose() const;
    bool write(const std::string& path) const;

    // An opaque copy of `image` `width` pixels wide, each pixel the mean of those it covers.
    static gl::Image shrink(const gl::Image& image, int width);

private:
    struct Cell {
        gl::Image thumbnail;
        std::vector<std::string> file;  // the file name, in lines that fit the thumbnail's width
        std::vector<std::string> scene; // the scene, likewise
    };
    std::vector<Cell> cells_;
};

} // namespace desktop
