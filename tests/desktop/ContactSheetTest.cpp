/*
 * Checks thumbnails and page layout on plain coloured images, whose expected pixels can be worked
 * out by hand. solid() and at() use the same byte order, red in the top byte and alpha in the
 * lowest, so colours compare as single numbers.
 */
#include "ContactSheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

using desktop::ContactSheet;

gl::Image solid(int w, int h, uint32_t rgba) {
    gl::Image image;
    image.width = w;
    image.height = h;
    for (int i = 0; i < w * h; ++i) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            image.rgba.push_back(static_cast<uint8_t>(rgba >> shift));
        }
    }
    return image;
}

uint32_t at(const gl::Image& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

TEST(ContactSheet, AThumbnailPixelIsTheOpaqueMeanOfThePixelsItCovers) {
    // Two columns: red and blue on the left (half transparent), green on the right.
    gl::Image image = solid(4, 2, 0x00ff00ffu);
    for (int y = 0; y < 2; ++y) {
        // The length is given because the bytes contain zeros. A row is 4 pixels of 4 bytes, hence
        // the step of 16.
        std::copy_n("\xff\x00\x00\x80\x00\x00\xff\x80", 8, &image.rgba[static_cast<size_t>(y) * 16]);
    }
    const gl::Image small = ContactSheet::shrink(image, 2);
    ASSERT_EQ(small.width, 2);
    ASSERT_EQ(small.height, 1);
    // Red and blue average to 127.5 each, expected as 0x80; the half alpha neither darkens the
    // colour nor survives.
    EXPECT_EQ(at(small, 0, 0), 0x800080ffu);
    EXPECT_EQ(at(small, 1, 0), 0x00ff00ffu);
    EXPECT_TRUE(ContactSheet::shrink(gl::Image(), 2).empty());
}

TEST(ContactSheet, ShotsInRowsOfSixEachOverItsCaption) {
    ContactSheet sheet;
    EXPECT_TRUE(sheet.compose().empty()) << "no shot, no page";
    const uint32_t colours[] = {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu, 0xffff00ffu,
                                0x00ffffffu, 0xff00ffffu, 0x808080ffu};
    for (uint32_t colour : colours) {
        sheet.add(solid(640, 960, colour), "title-language-dialog.png", "TitleLayer");
    }
    const gl::Image page = sheet.compose();
    const int cell = ContactSheet::kThumbnailWidth + ContactSheet::kGap;
    const int thumbnailHeight = 360; // 640 x 960 at 240 wide
    ASSERT_EQ(page.width, ContactSheet::kGap + ContactSheet::kColumns * cell);
    // Seven shots fill two rows, so the height without the leading gap splits evenly.
    const int rowHeight = (page.height - ContactSheet::kGap) / 2;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Shot 6 wraps to column 0 of the second row.
        const int left = ContactSheet::kGap + (i % 6) * cell;
        const int top = ContactSheet::kGap + (i / 6) * rowHeight;
        EXPECT_EQ(at(page, left, top), colours[i]);
        EXPECT_EQ(at(page, left + ContactSheet::kThumbnailWidth - 1, top + thumbnailHeight - 1), colours[i]);
        // The caption: the file name in two lines, broken after a '-', then the scene.
        std::set<uint32_t> inks;
        // Stops one gap short of the next row, so only caption pixels are collected.
        for (int y = top + thumbnailHeight; y < top + rowHeight - ContactSheet::kGap; ++y) {
            for (int x = left; x < left + ContactSheet::kThumbnailWidth; ++x) {
                inks.insert(at(page, x, y));
            }
        }
        EXPECT_EQ(inks.size(), 3u) << "background, the file's ink and the scene's";
    }
    const uint32_t background = at(page, 0, 0);
    // Column 1 of the second row, where an eighth shot would start.
    EXPECT_EQ(at(page, ContactSheet::kGap + cell, ContactSheet::kGap + rowHeight), background) << "no eighth shot";
}

} // namespace
