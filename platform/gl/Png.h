#pragma once
// PNG files in and out (libpng), 8-bit RGBA, rows top-down.

#include <cstdint>
#include <string>
#include <vector>

namespace gl {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4, first row at the top
    // Colours already multiplied by their alpha (else straight alpha, as PNG files hold it).
    bool premultiplied = false;

    bool empty() const { return width <= 0 || height <= 0; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Any PNG colour type is expanded to RGBA8. An empty image when the bytes are not a PNG.
// `premultiply`: a palette picture, whose colours can be premultiplied once per palette entry,
// comes back premultiplied; any other picture comes back straight (see Image::premultiplied).
Image decodePng(const uint8_t* data, size_t size, bool premultiply = false);
Image readPng(const std::string& path);

std::vector<uint8_t> encodePng(const Image& image);
// Writes through a temporary file and a rename, so a reader never sees half a file.
bool writePng(const std::string& path, const Image& image);

// Turns rows read bottom-up from GL into an image with its first row at the top.
Image imageFromGlRows(int width, int height, const std::vector<uint8_t>& bottomUpRows);

} // namespace gl
