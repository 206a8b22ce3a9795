#include "gl/Png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace gl {
namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (length > r->size - r->offset)
        png_error(png, "truncated");
    std::memcpy(out, r->data + r->offset, length);
    r->offset += length;
}

void writeToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

uint32_t colourAt(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The picture's colours in order of first use, or none when it has more than a palette holds.
std::vector<uint32_t> paletteOf(const Image& image, std::unordered_map<uint32_t, uint8_t>* index) {
    constexpr size_t kPaletteSize = 256;
    std::vector<uint32_t> colours;
    const size_t pixels = static_cast<size_t>(image.width) * image.height;
    uint32_t last = 0;
    bool any = false;
    for (size_t i = 0; i < pixels; ++i) {
        const uint32_t c = colourAt(&image.rgba[i * 4]);
        if (any && c == last) {
            continue;
        }
        any = true;
        last = c;
        if (index->emplace(c, static_cast<uint8_t>(colours.size())).second) {
            if (colours.size() == kPaletteSize) {
                index->clear();
                return {};
            }
            colours.push_back(c);
        }
    }
    return colours;
}

bool isPalette8(png_structp png, png_infop info) {
    return png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && png_get_valid(png, info, PNG_INFO_PLTE) != 0;
}

// A palette picture's rows are a quarter the size of RGBA rows: they are read as they are and
// looked up here, premultiplied if asked, then appended to the picture, whose bytes are thus
// written once (not cleared first). `row` is the caller's, so that an error's jump leaves
// nothing to free: the row as read, then the row looked up.
void readPaletteRows(png_structp png, png_infop info, bool premultiply, Image* image, std::vector<png_byte>* row) {
    png_colorp palette = nullptr;
    int colours = 0;
    png_get_PLTE(png, info, &palette, &colours);
    png_bytep alphas = nullptr;
    int transparent = 0;
    png_get_tRNS(png, info, &alphas, &transparent, nullptr);
    uint8_t lookup[256][4] = {};
    for (int i = 0; i < colours && i < 256; ++i) {
        lookup[i][0] = palette[i].red;
        lookup[i][1] = palette[i].green;
        lookup[i][2] = palette[i].blue;
        const unsigned a = i < transparent && alphas ? alphas[i] : 255;
        lookup[i][3] = static_cast<uint8_t>(a);
        for (int c = 0; premultiply && c < 3; ++c)
            lookup[i][c] = static_cast<uint8_t>((lookup[i][c] * a + 127) / 255);
    }
    image->premultiplied = premultiply;
    png_read_update_info(png, info);
    const size_t width = static_cast<size_t>(image->width);
    const size_t indices = std::max<size_t>(png_get_rowbytes(png, info), width);
    row->resize(indices + width * 4);
    png_bytep in = row->data();
    uint8_t* out = row->data() + indices;
    image->rgba.reserve(width * static_cast<size_t>(image->height) * 4);
    for (int y = 0; y < image->height; ++y) {
        png_read_row(png, in, nullptr);
        for (size_t x = 0; x < width; ++x)
            std::memcpy(out + x * 4, lookup[in[x]], 4);
        image->rgba.insert(image->rgba.end(), out, out + width * 4);
    }
    png_read_end(png, nullptr);
}

} // namespace

Image decodePng(const uint8_t* data, size_t size, bool premultiply) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {};
    }
    // Everything the reading fills is made before the jump point an error returns to.
    Image image;
    std::vector<png_bytep> rows;
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return {};
    }
    Reader reader{data, size, 0};
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > 16384 || h > 16384)
        png_error(png, "bad size");
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    if (isPalette8(png, info)) {
        readPaletteRows(png, info, premultiply, &image, &row);
        png_destroy_read_struct(&png, &info, nullptr);
        return image;
    }
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = &image.rgba[static_cast<size_t>(y) * w * 4];
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

Image readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodePng(bytes.data(), bytes.size());
}

std::vector<uint8_t> encodePng(const Image& image) {
    std::vector<uint8_t> out;
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, writeToVector, flushNothing);
    // A picture of few colours (placeholders, flat art) is written with a palette: a quarter of
    // the bytes to inflate when it is read.
    std::unordered_map<uint32_t, uint8_t> index;
    const std::vector<uint32_t> palette = paletteOf(image, &index);
    std::vector<png_byte> indexed;
    if (!palette.empty()) {
        std::vector<png_color> colours(palette.size());
        std::vector<png_byte> alphas(palette.size());
        for (size_t i = 0; i < palette.size(); ++i) {
            colours[i] = {static_cast<png_byte>(palette[i] >> 24), static_cast<png_byte>(palette[i] >> 16),
                          static_cast<png_byte>(palette[i] >> 8)};
            alphas[i] = static_cast<png_byte>(palette[i]);
        }
        png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        indexed.resize(static_cast<size_t>(image.width));
    } else {
        png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        if (palette.empty()) {
            png_write_row(png, const_cast<png_bytep>(image.pixel(0, y)));
            continue;
        }
        for (int x = 0; x < image.width; ++x)
            indexed[static_cast<size_t>(x)] = index[colourAt(image.pixel(x, y))];
        png_write_row(png, indexed.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool writePng(const std::string& path, const Image& image) {
    std::vector<uint8_t> bytes = encodePng(image);
    if (bytes.empty())
        return false;
    std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

Image imageFromGlRows(int width, int height, const std::vector<uint8_t>& bottomUpRows) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.rgba[y * stride], &bottomUpRows[(height - 1 - y) * stride], stride);
    return image;
}

} // namespace gl
