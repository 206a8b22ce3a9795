/*
 * Converts between PNG data and RGBA8 pictures through libpng. PngRowReader sets up decoding in
 * its constructor and then hands out rows in order, while decodePng reads them all in one band and
 * readPng feeds it a file. Eight-bit palette pictures take a quicker route through a lookup table,
 * and encodePng writes that form whenever the colours fit. libpng reports errors by longjmp, so
 * each function that starts libpng work sets its own jump target first.
 */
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

void writeToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Passed explicitly because libpng would otherwise use its default flush, which takes the I/O
// pointer for a FILE*.
void flushNothing(png_structp) {}

// Red lands in the top byte and alpha in the lowest, so 255, 128, 0, 255 gives 0xFF8000FF;
// encodePng unpacks palette entries by the same shifts.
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
        // Runs of one colour skip the hash lookup. `any` is needed because a first pixel of
        // transparent black equals the initial `last`.
        if (any && c == last) {
            continue;
        }
        any = true;
        last = c;
        // A new colour's index is its position in the list. The 257th distinct colour finds the
        // list full; its index would wrap to 0, but the whole map is dropped with it.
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
           png_get_valid(png, info, PNG_INFO_PLTE) != 0;
}

} // namespace

PngRowReader::PngRowReader(const uint8_t* data, size_t size, bool premultiply)
    : data_(data), size_(size) {
    // Every early return leaves width_ and height_ at 0, which is what makes ok() false.
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0)
        return;
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_)
        return;
    // Errors raised by libpng below land here; zeroing the size marks the reader as failed.
    if (setjmp(png_jmpbuf(png_))) {
        width_ = height_ = 0;
        return;
    }
    png_set_read_fn(png_, this, [](png_structp png, png_bytep out, png_size_t length) {
        auto* r = static_cast<PngRowReader*>(png_get_io_ptr(png));
        // offset_ never passes size_, so the subtraction cannot wrap. png_error does not return.
        if (length > r->size_ - r->offset_)
            png_error(png, "truncated");
        std::memcpy(out, r->data_ + r->offset_, length);
        r->offset_ += length;
    });
    // Each chunk's CRC still guards the data; the deflate stream's own checksum, computed over
    // every byte inflated, adds a tenth to the reading of a large picture.
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png_, info_);
    const png_uint_32 w = png_get_image_width(png_, info_);
    const png_uint_32 h = png_get_image_height(png_, info_);
    // With both sides at most 16384, a full RGBA picture takes at most 2^30 bytes and the sides
    // fit an int.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
        return;
    interlaced_ = png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE;
    if (isPalette8(png_, info_) && !interlaced_) {
        // A palette picture's rows are a quarter the size of RGBA rows: they are read as they
        // are and looked up, premultiplied if asked, once per palette entry.
        png_colorp palette = nullptr;
        int colours = 0;
        png_get_PLTE(png_, info_, &palette, &colours);
        png_bytep alphas = nullptr;
        int transparent = 0;
        png_get_tRNS(png_, info_, &alphas, &transparent, nullptr);
        // All 256 slots exist, so any index byte stays inside the table; those beyond the palette
        // give transparent black. A non-empty lookup_ also tells readRows which route to take.
        lookup_.assign(256, 0);
        for (int i = 0; i < colours && i < 256; ++i) {
            // tRNS may be absent or shorter than the palette; the remaining entries are opaque.
            const unsigned a = i < transparent && alphas ? alphas[i] : 255;
            const png_byte rgb[3] = {palette[i].red, palette[i].green, palette[i].blue};
            uint8_t pixel[4];
            // Adding 127 rounds to nearest: colour 200 with alpha 128 gives (25600 + 127) / 255 =
            // 100.
            for (int c = 0; c < 3; ++c)
                pixel[c] = premultiply ? static_cast<uint8_t>((rgb[c] * a + 127) / 255) : rgb[c];
            pixel[3] = static_cast<uint8_t>(a);
            std::memcpy(&lookup_[static_cast<size_t>(i)], pixel, 4);
        }
        premultiplied_ = premultiply;
    } else {
        // Brings the other formats to RGBA8: palettes and low depths are expanded, 16 bits cut to
        // 8, grey spread to RGB, and opaque alpha added where there is none.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    }
    if (interlaced_)
        png_set_interlace_handling(png_);
    // Must follow the transformation settings, since the row size asked for next depends on them.
    png_read_update_info(png_, info_);
    indices_.resize(lookup_.empty() ? 0 : std::max<size_t>(png_get_rowbytes(png_, info_), w));
    // Set last, so ok() turns true only after the whole setup has succeeded.
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
}

PngRowReader::~PngRowReader() {
    if (png_)
        png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
}

bool PngRowReader::read(uint8_t* rgba, int rows) {
    // With 100 rows of which 90 are read, a band of 10 is accepted and one of 11 refused.
    if (!ok() || rows < 0 || rows > height_ - row_ || (interlaced_ && rows != height_))
        return false;
    // An interlaced picture comes in passes over the whole of it.
    std::vector<png_bytep> whole(interlaced_ ? static_cast<size_t>(height_) : 0);
    for (size_t y = 0; y < whole.size(); ++y)
        whole[y] = rgba + y * static_cast<size_t>(width_) * 4;
    // The constructor's jump target died when it returned, so each call sets a fresh one.
    if (setjmp(png_jmpbuf(png_))) {
        width_ = height_ = 0;
        return false;
    }
    if (interlaced_)
        png_read_image(png_, whole.data());
    else
        readRows(rgba, rows);
    row_ += rows;
    // Reads the chunks after the pixels; an error there still makes this call return false,
    // although the rows were delivered.
    if (row_ == height_)
        png_read_end(png_, nullptr);
    return true;
}

// A libpng error leaves this function by longjmp, which runs no destructors, so its locals should
// stay plain pointers and numbers.
void PngRowReader::readRows(uint8_t* rgba, int rows) {
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < rows; ++y, rgba += stride) {
        if (lookup_.empty()) {
            // The transformed row is already RGBA8 and goes straight to the caller's buffer.
            png_read_row(png_, rgba, nullptr);
            continue;
        }
        png_read_row(png_, indices_.data(), nullptr);
        // Locals, since the row's bytes could alias anything the loop would otherwise reload.
        const uint32_t* lookup = lookup_.data();
        const uint8_t* index = indices_.data();
        uint8_t* out = rgba;
        for (const uint8_t* end = index + width_; index < end; ++index, out += 4)
            std::memcpy(out, &lookup[*index], 4);
    }
}

Image decodePng(const uint8_t* data, size_t size, bool premultiply) {
    PngRowReader reader(data, size, premultiply);
    if (!reader.ok())
        return {};
    Image image;
    image.width = reader.width();
    image.height = reader.height();
    image.premultiplied = reader.premultiplied();
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    // A picture that breaks off midway gives an empty image, not a partial one.
    if (!reader.read(image.rgba.data(), image.height))
        return {};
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
    // The buffer must cover the declared size, because both the palette search and the row writes
    // read that many bytes.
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
    // An empty palette means too many colours, and the picture is written as RGBA.
    if (!palette.empty()) {
        std::vector<png_color> colours(palette.size());
        std::vector<png_byte> alphas(palette.size());
        for (size_t i = 0; i < palette.size(); ++i) {
            colours[i] = {static_cast<png_byte>(palette[i] >> 24), static_cast<png_byte>(palette[i] >> 16),
                          static_cast<png_byte>(palette[i] >> 8)};
            alphas[i] = static_cast<png_byte>(palette[i]);
        }
        // Depth stays 8 even for two colours: an index is then one byte, and the reader's lookup
        // route applies.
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
        // paletteOf has visited every pixel, so each lookup finds its colour.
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
    // The temporary file sits beside the target, so the rename stays within one directory.
    std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands before `&& ok` so that flushing and closing happen even after a short write.
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// `bottomUpRows` must hold width * height * 4 bytes. With a height of 3, output row 0 comes from
// input row 2.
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
