#pragma once
// PNG files in and out (libpng), 8-bit RGBA, rows top-down.

#include <cstdint>
#include <string>
#include <vector>

// libpng's reading state (png_structp, png_infop).
struct png_struct_def;
struct png_info_def;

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

// Reads a PNG's rows as RGBA8 a band at a time, top-down, so that a large picture need not be
// held whole (a texture takes its rows as they come). `premultiply` as for decodePng. An
// interlaced picture comes in passes over all of it: it is read in one band of every row.
// `data` must outlive the reader.
class PngRowReader {
public:
    static constexpr uint32_t kMaxSide = 16384;

    PngRowReader(const uint8_t* data, size_t size, bool premultiply);
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    // False when the bytes are not a PNG of a usable size, or after a decoding error.
    bool ok() const { return width_ > 0 && height_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool interlaced() const { return interlaced_; }
    // Whether the rows come premultiplied (see decodePng).
    bool premultiplied() const { return premultiplied_; }
    // The next `rows` rows into `rgba` (width * 4 bytes a row); false on a decoding error, past
    // the last row, or for an interlaced picture read in more than one band.
    bool read(uint8_t* rgba, int rows);

private:
    // Rows of a picture that is not interlaced; libpng's errors jump out of it to read().
    void readRows(uint8_t* rgba, int rows);

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int row_ = 0;
    bool interlaced_ = false;
    bool premultiplied_ = false;
    std::vector<uint32_t> lookup_; // a palette picture's RGBA bytes of each index
    std::vector<uint8_t> indices_; // its row as read
};
Image readPng(const std::string& path);

std::vector<uint8_t> encodePng(const Image& image);
// Writes through a temporary file and a rename, so a reader never sees half a file.
bool writePng(const std::string& path, const Image& image);

// Turns rows read bottom-up from GL into an image with its first row at the top.
Image imageFromGlRows(int width, int height, const std::vector<uint8_t>& bottomUpRows);

} // namespace gl
