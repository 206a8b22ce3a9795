/*
 * Builds one picture out of many screenshots. Each shot is reduced to a small copy as it arrives
 * and stored with its two captions already broken into lines, so the page is laid out only when
 * asked for. Layout uses one cell size for the whole page, taken from the tallest thumbnail and
 * the longest caption, and the drawing helpers rely on it: they do no clipping of their own in
 * this code.
 */
#include "ContactSheet.h"

#include "PixelFont.h"

#include <algorithm>
#include <cstdint>

namespace desktop {

namespace {

using sampleassets::PixelFont;

constexpr uint32_t kBackground = 0x202020ffu;
constexpr uint32_t kFileColour = 0xffffffffu;
constexpr uint32_t kSceneColour = 0xffd060ffu;
constexpr int kCaptionGap = 4;

constexpr int kCharsPerLine = (ContactSheet::kThumbnailWidth + 1) / (PixelFont::kAdvance * ContactSheet::kCaptionScale);
constexpr int kLineHeight = (PixelFont::kHeight + 2) * ContactSheet::kCaptionScale;

// The text in lines of at most kCharsPerLine characters, broken after a '-', '_' or '.' where
// one is near enough.
std::vector<std::string> wrapped(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    // What is left is never empty for a non-empty text, and an empty text still gives one empty
    // line.
    while (text.size() - at > static_cast<size_t>(kCharsPerLine)) {
        const size_t cut = text.find_last_of("-_.", at + kCharsPerLine - 1);
        // The search runs back from the line's last column, so a piece never exceeds
        // kCharsPerLine. With 20 to a line, a '_' at column 12 gives a piece of 13, while one at
        // column 8 is under half a line and the cut falls at 20. The same test turns down a
        // separator found before `at`.
        const size_t length = cut != std::string::npos && cut >= at + kCharsPerLine / 2 ? cut + 1 - at : kCharsPerLine;
        lines.push_back(text.substr(at, length));
        at += length;
    }
    lines.push_back(text.substr(at));
    return lines;
}

void fill(gl::Image& image, uint32_t rgba) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            PixelFont::plot(image, x, y, rgba);
        }
    }
}

// The tile must lie wholly inside the page, as rows are copied without a bounds check.
void blit(gl::Image& page, const gl::Image& tile, int left, int top) {
    for (int y = 0; y < tile.height; ++y) {
        const uint8_t* from = tile.pixel(0, y);
        uint8_t* to = &page.rgba[(static_cast<size_t>(top + y) * page.width + left) * 4];
        std::copy(from, from + static_cast<size_t>(tile.width) * 4, to);
    }
}

} // namespace

gl::Image ContactSheet::shrink(const gl::Image& image, int width) {
    gl::Image out;
    if (image.empty() || width <= 0) {
        return out;
    }
    out.width = width;
    // A 640 x 960 shot at width 240 becomes 360 high. The product is taken in 64 bits, and a very
    // flat image keeps one row.
    out.height = std::max(1, static_cast<int>(static_cast<long long>(image.height) * width / image.width));
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        const int y0 = static_cast<int>(static_cast<long long>(y) * image.height / out.height);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * image.height / out.height));
        for (int x = 0; x < out.width; ++x) {
            const int x0 = static_cast<int>(static_cast<long long>(x) * image.width / out.width);
            // Neighbouring ranges meet without gap or overlap: from 640 to 240 the first columns
            // cover 0-1, 2-4 and 5-7. When enlarging, the max keeps at least one source pixel, so
            // count is never zero.
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * image.width / out.width));
            uint32_t sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = image.pixel(sx, sy);
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            }
            const uint32_t count = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
            uint8_t* q = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives 3, not
                // 2.
                q[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
            }
            q[3] = 0xff; // the screen is opaque, whatever alpha the frame buffer kept
        }
    }
    return out;
}

void ContactSheet::add(const gl::Image& shot, const std::string& file, const std::string& scene) {
    cells_.push_back(Cell{shrink(shot, kThumbnailWidth), wrapped(file), wrapped(scene)});
}

gl::Image ContactSheet::compose() const {
    gl::Image page;
    // Without this return, columns would be 0 and the row count would divide by it.
    if (cells_.empty()) {
        return page;
    }
    int thumbnailHeight = 0;
    size_t captionLines = 0;
    for (const Cell& cell : cells_) {
        thumbnailHeight = std::max(thumbnailHeight, cell.thumbnail.height);
        captionLines = std::max(captionLines, cell.file.size() + cell.scene.size());
    }
    const int cellHeight = thumbnailHeight + kCaptionGap + static_cast<int>(captionLines) * kLineHeight;
    const int columns = std::min(kColumns, static_cast<int>(cells_.size()));
    // Rounds up: 8 shots make 6 columns and 2 rows, on a page 8 + 6 * 248 = 1496 wide.
    const int rows = (static_cast<int>(cells_.size()) + columns - 1) / columns;
    page.width = kGap + columns * (kThumbnailWidth + kGap);
    page.height = kGap + rows * (cellHeight + kGap);
    page.rgba.resize(static_cast<size_t>(page.width) * page.height * 4);
    fill(page, kBackground);
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        const int left = kGap + static_cast<int>(i % columns) * (kThumbnailWidth + kGap);
        const int top = kGap + static_cast<int>(i / columns) * (cellHeight + kGap);
        blit(page, cell.thumbnail, left, top);
        // Measured from the tallest thumbnail, so captions in a row line up under shorter ones
        // too.
        int y = top + thumbnailHeight + kCaptionGap;
        for (const auto& [lines, colour] : {std::make_pair(&cell.file, kFileColour), std::make_pair(&cell.scene, kSceneColour)}) {
            for (const std::string& line : *lines) {
                PixelFont::draw(page, line, left, y, kCaptionScale, colour);
                y += kLineHeight;
            }
        }
    }
    return page;
}

bool ContactSheet::write(const std::string& path) const {
    const gl::Image page = compose();
    return !page.empty() && gl::writePng(path, page);
}

} // namespace desktop
