/*
 * Builds the files of a sample asset pack from a parsed list and writes them under one folder.
 * AssetPack::make walks the assets in order and has each one's pixels or text built in memory by
 * kind, then writes them and notes the names for a manifest that goes out last. Sheets take the
 * longest way: their frames are sorted by height, packed at several trial widths, drawn into the
 * smallest sheet found and described in a property list. The drawing helpers share no state beyond
 * the image passed to them, and colours come from a hash of the label.
 */
#include "AssetPack.h"

#include "PixelFont.h"

#include "engine/PropertyList.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/Value.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace sampleassets {

namespace {

// 32-bit FNV-1a over the bytes; the multiplication is meant to wrap. Unlike std::hash, its result
// does not depend on the standard library, so a label keeps its colour on every platform. Reading
// the bytes as unsigned char matters for the same reason, as plain char is signed on some.
uint32_t hashOf(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

// All zeroes is transparent black, so what is not drawn stays see-through. The cast comes first so
// that the product is computed in size_t rather than int.
gl::Image blank(int width, int height) {
    gl::Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return image;
}

// A placeholder's colour by its label, and the darker one of its edge. Four levels a channel
// (and lights of kLightLevels alphas) keep a sheet within the 256 colours of a palette picture,
// which loads in half the time of an RGBA one.
std::pair<uint32_t, uint32_t> coloursOf(const std::string& label) {
    constexpr uint32_t kChannelLevels = 4;
    constexpr uint32_t kChannelStep = 40;
    const uint32_t h = hashOf(label);
    // Each channel takes two bits from a different byte of the hash and becomes 80, 120, 160 or
    // 200, which makes at most 64 fills. The edge colour halves each channel, so 200 becomes 100,
    // and both are opaque. Colours are packed red first, with alpha in the lowest byte.
    const uint32_t r = 80 + kChannelStep * (h % kChannelLevels);
    const uint32_t g = 80 + kChannelStep * ((h >> 8) % kChannelLevels);
    const uint32_t b = 80 + kChannelStep * ((h >> 16) % kChannelLevels);
    return {r << 24 | g << 16 | b << 8 | 0xffu, (r / 2) << 24 | (g / 2) << 16 | (b / 2) << 8 | 0xffu};
}

// Draws a placeholder into `image` at (left, top): a fill with a border, its diagonals and the
// label as large as fits; a panel has only the fill, the border and the label small in a corner.
void drawPlaceholder(gl::Image& image, int left, int top, int width, int height, const std::string& label,
                     bool panel = false) {
    const auto [fill, dark] = coloursOf(label);
    // The border grows with the shorter side: 320x480 gets 5 pixels, and anything under 128 gets
    // 1.
    const int border = std::max(1, std::min(width, height) / 64);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < border || y < border || x >= width - border || y >= height - border;
            PixelFont::plot(image, left + x, top + y, edge ? dark : fill);
        }
    }
    if (panel) {
        PixelFont::draw(image, label, left + border + 2, top + border + 2, 1, dark);
        return;
    }
    // One step for each pixel of the longer side, so that the diagonals have no holes. In 320x480
    // there are 480 steps, and step 3 lands on x 2, y 3; the second line mirrors x.
    const int steps = std::max(width, height);
    for (int i = 0; i < steps; ++i) {
        const int x = i * width / steps;
        const int y = i * height / steps;
        PixelFont::plot(image, left + x, top + y, dark);
        PixelFont::plot(image, left + width - 1 - x, top + y, dark);
    }

    // The size goes on a second row when both rows fit at scale 1 with 4 pixels to spare;
    // otherwise the label stands alone.
    std::string text = label + "\n" + std::to_string(width) + "x" + std::to_string(height);
    if (PixelFont::textWidth(text, 1) > width - 4 || PixelFont::textHeight(text, 1) > height - 4) {
        text = label;
    }
    const int tw = PixelFont::textWidth(text, 1);
    const int th = PixelFont::textHeight(text, 1);
    // The largest whole scale up to 6 that leaves 8 pixels free each way. The inner max avoids a
    // division by zero for an empty label, and the outer one raises a result of 0 or less to 1, so
    // a small frame still gets its label.
    const int scale =
        std::max(1, std::min({(width - 8) / std::max(tw, 1), (height - 8) / std::max(th, 1), 6}));
    const int x = left + (width - PixelFont::textWidth(text, scale)) / 2;
    const int y = top + (height - PixelFont::textHeight(text, scale)) / 2;
    // The dark copy is a shadow half a font pixel down and to the right, at least one pixel. It
    // has to be drawn before the white text, which would otherwise be covered.
    PixelFont::draw(image, text, x + std::max(1, scale / 2), y + std::max(1, scale / 2), scale, 0x202020ffu);
    PixelFont::draw(image, text, x, y, scale, 0xffffffffu);
}

// White light whose alpha falls off smoothly: over the whole ellipse of the frame (glow), or on
// both sides of a ring near its edge (ring). Colour is white where alpha is, so a tint colours it
// and additive blending adds only where it shines.
void drawLight(gl::Image& image, int left, int top, int width, int height, FrameSpec::Style style) {
    constexpr double kLightLevels = 63.0;
    constexpr double kRingRadius = 0.82;
    constexpr double kRingHalfWidth = 0.14;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres are mapped to -1..1 on both axes, which keeps the light symmetric: in
            // a frame 64 wide, x 0 gives -0.984 and x 63 gives 0.984. So r is 1 on the ellipse
            // that touches the frame's sides, and more than 1 in the corners.
            const double u = (x + 0.5) / width * 2.0 - 1.0;
            const double v = (y + 0.5) / height * 2.0 - 1.0;
            const double r = std::sqrt(u * u + v * v);
            double a = 0.0;
            if (style == FrameSpec::Style::Glow) {
                // 1 in the middle, 0.375 at r 0.5, and 0 at r 1, where the curve arrives flat so
                // that no rim shows.
                a = r < 1.0 ? (1.0 - r) * (1.0 - r) * (1.0 + r) : 0.0;
            } else {
                // `d` is the distance from the ring's middle in half widths. The light peaks at r
                // 0.82, is 0.75 at r 0.89 and ends at 0.68 and 0.96, so the frame's sides do not
                // cut it.
                const double d = std::abs(r - kRingRadius) / kRingHalfWidth;
                a = d < 1.0 ? 1.0 - d * d : 0.0;
            }
            // Rounding to 63 steps bounds the number of alphas: 0.375 becomes 24/63, which is
            // alpha 97.
            const double level = std::round(std::clamp(a, 0.0, 1.0) * kLightLevels) / kLightLevels;
            const uint32_t alpha = static_cast<uint32_t>(std::lround(level * 255.0));
            // Where alpha is 0 the whole pixel is 0, not transparent white, so dark spots share
            // one colour with the empty parts of the sheet instead of adding another.
            PixelFont::plot(image, left + x, top + y, alpha ? 0xffffff00u | alpha : 0u);
        }
    }
}

// Opaque white bars across the frame, with transparent gaps between them.
void drawSlats(gl::Image& image, int left, int top, int width, int height) {
    constexpr int kPitch = 12;
    constexpr int kGap = 3;
    for (int y = 0; y < height; ++y) {
        // Of every 12 rows the first 9 are white and the last 3 clear, counted from the frame's
        // top: rows 0 to 8, then 12 to 20. A frame of 9 rows or fewer is solid white.
        const uint32_t colour = y % kPitch < kPitch - kGap ? 0xffffffffu : 0u;
        for (int x = 0; x < width; ++x) {
            PixelFont::plot(image, left + x, top + y, colour);
        }
    }
}

// A standing figure on transparency: a labelled torso over the lower half of the frame's middle,
// and a head of its colour a third of the way down, where a face picture goes.
void drawFigure(gl::Image& image, int left, int top, int width, int height, const std::string& label) {
    constexpr double kTorsoSide = 0.2;
    constexpr double kTorsoTop = 0.44;
    constexpr double kHeadY = 0.33;
    constexpr double kHeadRadius = 0.16;
    // In a 100x200 frame the torso is 60x112 at (20, 88), and the head has its centre at (50, 66)
    // and a radius of 16, so it ends just above the torso. Taking the left margin off twice keeps
    // the torso centred.
    const int torsoLeft = static_cast<int>(width * kTorsoSide);
    const int torsoTop = static_cast<int>(height * kTorsoTop);
    drawPlaceholder(image, left + torsoLeft, top + torsoTop, width - 2 * torsoLeft, height - torsoTop, label);
    const uint32_t fill = coloursOf(label).first;
    const double cx = width * 0.5;
    const double cy = height * kHeadY;
    const double radius = width * kHeadRadius;
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y) {
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
            // Measures from pixel centres, so that the disc is even on both sides. Pixels outside
            // it are left untouched and stay transparent.
            if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= radius * radius) {
                PixelFont::plot(image, left + x, top + y, fill);
            }
        }
    }
}

// One white character as large as the frame holds, centred, on transparency.
void drawGlyph(gl::Image& image, int left, int top, int width, int height, char glyph) {
    const std::string text(1, glyph);
    // The scale is a whole number so that font pixels stay square. A frame smaller than the
    // character gives 0, which is raised to 1.
    const int scale = std::max(1, std::min(width / PixelFont::kWidth, height / PixelFont::kHeight));
    const int x = left + (width - PixelFont::textWidth(text, scale)) / 2;
    const int y = top + (height - PixelFont::textHeight(text, scale)) / 2;
    PixelFont::draw(image, text, x, y, scale, 0xffffffffu);
}

// The smallest power of two that is not less than n: 300 gives 512, 512 stays 512, and 0 or 1
// gives 1.
int powerOfTwo(int n) {
    int p = 1;
    while (p < n) {
        p *= 2;
    }
    return p;
}

// The text form in which the sheet's property list holds rectangles: 4, 2, 64, 32 becomes
// "{{4,2},{64,32}}".
std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}

std::string sizeText(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

// The file name without folder and extension: "ui/title_bg.png" gives "title_bg". A dot before the
// last slash belongs to a folder and is ignored, so "v1.2/back" gives "back".
std::string stem(const std::string& name) {
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    const size_t from = slash == std::string::npos ? 0 : slash + 1;
    return name.substr(from, dot == std::string::npos || dot < from ? std::string::npos : dot - from);
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string fileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string withPng(const std::string& name) {
    const size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".png";
}

// Tries the types from narrow to wide: boolean, integer, real, then text. A number counts when it
// takes up the whole value, so 12 is an integer, 1.5 a real and 12abc text. An empty value has to
// be kept out, as strtoll would read it as 0.
engine::Value typed(const AssetSpec::Entry& entry) {
    const std::string& v = entry.value;
    if (!entry.quoted && !v.empty()) {
        if (v == "true" || v == "false") {
            return engine::Value(v == "true");
        }
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an older error would
        // spoil the test below. An integer beyond 64 bits, such as 99999999999999999999, falls
        // through and becomes a real.
        errno = 0;
        const long long whole = std::strtoll(v.c_str(), &end, 10);
        if (*end == '\0' && errno == 0) {
            return engine::Value(whole);
        }
        const double real = std::strtod(v.c_str(), &end);
        if (*end == '\0') {
            return engine::Value(real);
        }
    }
    return engine::Value(v);
}

// Sets `value` at a dotted key, making the dictionaries on the way.
void setPath(engine::ValueMap& map, const std::string& key, engine::Value value) {
    // A key with its first dot at either end, such as ".a" or "a.", is taken whole instead of
    // making a dictionary with an empty name.
    const size_t dot = key.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == key.size()) {
        map[key] = std::move(value);
        return;
    }
    // try_emplace keeps a dictionary made by an earlier key, so a.b=1 and a.c=2 end up side by
    // side in `a`. A new entry, or one that holds a plain value, is turned into an empty
    // dictionary first.
    engine::Value& inner = map.try_emplace(key.substr(0, dot)).first->second;
    if (inner.getType() != engine::Value::Type::MAP) {
        inner = engine::Value(engine::ValueMap());
    }
    setPath(inner.asValueMap(), key.substr(dot + 1), std::move(value));
}

// Binary mode keeps line ends and sound bytes exactly as given. A failed open makes the write and
// the flush fail too, and the flush brings out errors that buffering would hide, so the one result
// covers all three steps.
bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// Two pixels, because a White frame spills one pixel past each side: two such neighbours then
// touch without painting over each other.
constexpr int kSheetGap = 2;
constexpr int kWidthStep = 8;

// A frame and its top-left corner in the sheet. `frame` points into the spec's own vector, which
// must stay alive and unchanged while placements are in use.
struct Placed {
    const FrameSpec* frame;
    int x;
    int y;
};

struct Shelves {
    std::vector<Placed> placed;
    int width = 0;
    int height = 0;
};

// Shelves, tallest frames first: each shelf is as tall as its first frame, and is filled left
// to right with columns, each column stacking frames as long as they fit under it; a frame that
// fits nowhere in the shelf starts the next one.
// The sheet is as wide and as tall as what it holds.
Shelves shelve(const std::vector<const FrameSpec*>& tallestFirst, int width) {
    Shelves out;
    int y = 0;       // the shelf's top
    int shelf = 0;   // its height
    int x = 0;       // the current column's left edge
    int column = 0;  // its width
    int columnY = 0; // where its next frame goes, from the shelf's top
    for (const FrameSpec* f : tallestFirst) {
        // A column is as wide as its first frame, and narrower ones may go below. With a width of
        // 210, frames of 100x100, 100x60 and 100x30 land at (0,0), (102,0) and (102,62): the
        // second is too tall to go under the first, but the third fits under the second, as 62 +
        // 30 is within 100. The result is 202x100.
        const bool stacks = f->width <= column && columnY + f->height <= shelf;
        if (!stacks) {
            x += column == 0 ? 0 : column + kSheetGap;
            column = f->width;
            columnY = 0;
            // Here the order of the frames matters: a new column does not check its height,
            // because no later frame is taller than the one that opened the shelf. A `shelf` of 0
            // marks the very first frame.
            if (x + f->width > width || shelf == 0) {
                y += shelf == 0 ? 0 : shelf + kSheetGap;
                shelf = f->height;
                x = 0;
            }
        }
        out.placed.push_back({f, x, y + columnY});
        out.width = std::max(out.width, x + f->width);
        columnY += f->height + kSheetGap;
    }
    // The gaps after the last column and shelf are not counted. An empty list still gives a 1x1
    // sheet.
    out.width = std::max(1, out.width);
    out.height = std::max(1, y + shelf);
    return out;
}

} // namespace

gl::Image AssetPack::placeholder(int width, int height, const std::string& label) {
    gl::Image image = blank(width, height);
    drawPlaceholder(image, 0, 0, width, height, label);
    return image;
}

AssetPack::Sheet AssetPack::sheet(const AssetSpec& spec) {
    std::vector<const FrameSpec*> order;
    long long area = 0;
    int widest = 0;
    for (const FrameSpec& f : spec.frames) {
        order.push_back(&f);
        // Counting the gap with each frame makes `area` an estimate of the room needed, and
        // `widest` includes it too, so every frame fits on a shelf at each width tried.
        area += static_cast<long long>(f.width + kSheetGap) * (f.height + kSheetGap);
        widest = std::max(widest, f.width + kSheetGap);
    }
    // The stable sort leaves frames of equal height in the order of the list, so the same list
    // packs the same way each time.
    std::stable_sort(order.begin(), order.end(),
                     [](const FrameSpec* a, const FrameSpec* b) { return a->height > b->height; });

    // The width whose shelves cover the least area, from the square of the frames' area up to
    // the power of two that holds it. Neither side need be a power of two: the engine's
    // textures clamp at their edges and have no mipmaps, and every pixel is loaded each time a
    // scene loads the sheet.
    int side = 1;
    while (static_cast<long long>(side) * side < area) {
        side *= 2;
    }
    // For a single 64x64 frame the area is 66 x 66, so widths from 66 up to 128 are tried.
    const int narrowest = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))));
    const int widestTried = std::max(narrowest, std::max(powerOfTwo(widest), side));
    // Starts from the widest trial, which the loop therefore leaves out. A narrower one must be
    // strictly smaller in area to replace it, so on a tie the earlier result stays.
    Shelves best = shelve(order, widestTried);
    for (int width = narrowest; width < widestTried; width += kWidthStep) {
        Shelves tried = shelve(order, width);
        if (static_cast<long long>(tried.width) * tried.height < static_cast<long long>(best.width) * best.height) {
            best = std::move(tried);
        }
    }
    const std::vector<Placed>& placed = best.placed;
    Sheet out;
    out.image = blank(best.width, best.height);

    engine::ValueMap frames;
    for (const Placed& p : placed) {
        switch (p.frame->style) {
        case FrameSpec::Style::Label:
        case FrameSpec::Style::Panel:
            drawPlaceholder(out.image, p.x, p.y, p.frame->width, p.frame->height, stem(p.frame->name),
                            p.frame->style == FrameSpec::Style::Panel);
            break;
        case FrameSpec::Style::Glyph:
            drawGlyph(out.image, p.x, p.y, p.frame->width, p.frame->height, p.frame->glyph);
            break;
        case FrameSpec::Style::White:
            // One more pixel of white all round, in the gap: a frame stretched over the screen
            // (the black and white sheets) filters its edges against white, not against nothing.
            for (int y = -1; y <= p.frame->height; ++y) {
                for (int x = -1; x <= p.frame->width; ++x) {
                    PixelFont::plot(out.image, p.x + x, p.y + y, 0xffffffffu);
                }
            }
            break;
        case FrameSpec::Style::Slats:
            drawSlats(out.image, p.x, p.y, p.frame->width, p.frame->height);
            break;
        case FrameSpec::Style::Figure:
            drawFigure(out.image, p.x, p.y, p.frame->width, p.frame->height, stem(p.frame->name));
            break;
        case FrameSpec::Style::Glow:
        case FrameSpec::Style::Ring:
            drawLight(out.image, p.x, p.y, p.frame->width, p.frame->height, p.frame->style);
            break;
        }
        engine::ValueMap frame;
        // The rectangle is the listed size, without the extra pixel round a White frame. Frames
        // are neither trimmed nor turned, so the offset is zero and the source size is the same.
        frame["frame"] = engine::Value(rectText(p.x, p.y, p.frame->width, p.frame->height));
        frame["offset"] = engine::Value("{0,0}");
        frame["rotated"] = engine::Value(false);
        frame["sourceColorRect"] = engine::Value(rectText(0, 0, p.frame->width, p.frame->height));
        frame["sourceSize"] = engine::Value(sizeText(p.frame->width, p.frame->height));
        frames[p.frame->name] = engine::Value(std::move(frame));
    }
    engine::ValueMap metadata;
    metadata["format"] = engine::Value(2);
    metadata["size"] = engine::Value(sizeText(out.image.width, out.image.height));
    // The picture's name without its folder: make writes it beside the property list, so
    // ui/Title.plist refers to Title.png.
    metadata["textureFileName"] = engine::Value(withPng(fileName(spec.name)));
    engine::ValueMap root;
    root["frames"] = engine::Value(std::move(frames));
    root["metadata"] = engine::Value(std::move(metadata));
    out.plist = engine::PropertyList::serialize(root);
    return out;
}

AssetPack::Font AssetPack::font(int scale, const std::string& pageFile) {
    constexpr int kFullWidthQuestionMark = 0xFF1F;
    const std::vector<char> chars = PixelFont::characters();
    // A cell has one empty pixel on each side of its character, so neighbours on the page are two
    // pixels apart.
    const int cellW = PixelFont::kWidth * scale + 2;
    const int cellH = PixelFont::kHeight * scale + 2;
    constexpr int kPerRow = 16;
    // Rounds up so that a last row that is not full still gets its space: 40 characters take 3
    // rows.
    const int rows = (static_cast<int>(chars.size()) + kPerRow - 1) / kPerRow;
    Font out;
    // As large as its cells, like the sheets.
    out.page = blank(cellW * kPerRow, cellH * rows);

    std::ostringstream fnt;
    // A line is the character's height plus one font pixel above and one below. `base` and the
    // yoffset of `scale` in each definition follow from the same split, so the three must change
    // together.
    const int lineHeight = (PixelFont::kHeight + 2) * scale;
    fnt << "info face=\"placeholder\" size=" << lineHeight
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100"
        << " smooth=0 aa=1 padding=0,0,0,0 spacing=1,1\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << (PixelFont::kHeight + 1) * scale
        << " scaleW=" << out.page.width << " scaleH=" << out.page.height << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << pageFile << "\"\n";

    // The definitions are gathered apart because their count has to stand before them and is known
    // only when the loop is done.
    std::ostringstream defs;
    int count = 0;
    // Several ids may point at the same cell. An empty character has no size but keeps its full
    // advance, so a space draws nothing and still moves the text on.
    auto define = [&](int id, int x, int y, bool empty) {
        defs << "char id=" << id << " x=" << x << " y=" << y
             << " width=" << (empty ? 0 : PixelFont::kWidth * scale)
             << " height=" << (empty ? 0 : PixelFont::kHeight * scale) << " xoffset=0 yoffset=" << scale
             << " xadvance=" << PixelFont::kAdvance * scale << " page=0 chnl=15\n";
        ++count;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        const int x = static_cast<int>(i % kPerRow) * cellW + 1;
        const int y = static_cast<int>(i / kPerRow) * cellH + 1;
        const char c = chars[i];
        PixelFont::draw(out.page, std::string(1, c), x, y, scale, 0xffffffffu);
        define(c, x, y, c == ' ');
        // Small letters get the capital's picture under their own id, so 'g' shows as 'G' and
        // needs no cell.
        if (c >= 'A' && c <= 'Z') {
            define(c - 'A' + 'a', x, y, false);
        }
        // The full-width question mark, which stands for what is not known yet ("？？？").
        if (c == '?') {
            define(kFullWidthQuestionMark, x, y, false);
        }
    }
    fnt << "chars count=" << count << "\n" << defs.str();
    out.fnt = fnt.str();
    return out;
}

// Entries are set in the order of the list, and dotted keys with the same first part share a
// dictionary.
std::string AssetPack::data(const AssetSpec& spec) {
    engine::ValueMap root;
    for (const AssetSpec::Entry& entry : spec.values) {
        setPath(root, entry.key, typed(entry));
    }
    return engine::PropertyList::serialize(root);
}

// A script's listed name has no extension: novel00 gives novel00.plist and novel00_en.plist.
std::string AssetPack::scriptFile(const AssetSpec& spec, bool english) {
    return spec.name + (english ? "_en.plist" : ".plist");
}

std::string AssetPack::script(const AssetSpec& spec, bool english) {
    constexpr int kBreakEvery = 5;
    constexpr int kSilentEvery = 4;
    const ScriptSpec& s = spec.script;
    // The ranges are laid out flat so that voices can be taken by index: 1-5,600-603 becomes nine
    // numbers.
    std::vector<int> voices;
    for (const ScriptSpec::Range& r : s.voices) {
        for (int v = r.first; v <= r.last; ++v) {
            voices.push_back(v);
        }
    }
    const char lineBreak = english ? '/' : s.lineBreak;
    engine::ValueMap root;
    int last = 0;
    int shown = 0;
    size_t nextVoice = 0;
    for (const ScriptSpec::Range& r : s.lines) {
        for (int line = r.first; line <= r.last; ++line, ++shown) {
            char key[16];
            std::string text = spec.name + " line " + std::to_string(line);
            // True for the third line of each five, `shown` 2, 7, 12 and so on. The row is made a
            // std::string because adding a char to a plain literal would move its pointer instead
            // of joining the two.
            if (shown % kBreakEvery == kBreakEvery - 3) {
                text += lineBreak + std::string("its second row");
            }
            // `key` is used three times for each line. The list caps line numbers at 999, so
            // novel, voice and color with three digits fit it.
            std::snprintf(key, sizeof key, "novel%03d", line);
            root[key] = engine::Value(text);
            int voice = 0;
            // `shown` 3, 7, 11 and so on stay silent and use up no voice: with voices 1-5 the
            // first five lines get 1, 2, 3, 0, 4. Past the last voice the index wraps round, and
            // the test for empty keeps the modulo from dividing by zero.
            if (shown % kSilentEvery != kSilentEvery - 1 && !voices.empty()) {
                voice = voices[nextVoice++ % voices.size()];
            }
            std::snprintf(key, sizeof key, "voice%03d", line);
            root[key] = engine::Value(voice);
            std::snprintf(key, sizeof key, "color%03d", line);
            // `speakers` must not be empty here. It starts as {1}, and the list's reader refuses a
            // `speakers` option without numbers.
            root[key] = engine::Value(s.speakers[static_cast<size_t>(shown) % s.speakers.size()]);
            last = std::max(last, line);
        }
    }
    root["maxCount"] = engine::Value(last);
    root["isTitleDisplaied"] = engine::Value(s.titleCard ? 1 : 0);
    root["title"] = engine::Value(s.title);
    return engine::PropertyList::serialize(root);
}

// Stops at the first file that cannot be written and leaves the earlier ones in place. It does not
// look at list.errors, so a caller that wants a complete pack has to check those first.
bool AssetPack::make(const AssetList& list, const std::string& folder, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path root(folder);
    std::string manifest;
    // `error` may be null. Returning false lets a caller report and leave in one statement.
    auto fail = [&](const std::string& path) {
        if (error) {
            *error = "cannot write " + path;
        }
        return false;
    };
    // Names may hold folders, which are made on the way. Errors from making them are not looked
    // at, because the write that follows fails then and is reported.
    auto image = [&](const std::string& name, const gl::Image& img) {
        const fs::path path = root / name;
        fs::create_directories(path.parent_path(), ec);
        return gl::writePng(path.string(), img);
    };
    auto text = [&](const std::string& name, const std::string& body) {
        const fs::path path = root / name;
        fs::create_directories(path.parent_path(), ec);
        return writeText(path.string(), body);
    };
    for (const AssetSpec& spec : list.assets) {
        bool ok = true;
        switch (spec.kind) {
        case AssetSpec::Kind::Image:
            ok = image(spec.name, placeholder(spec.width, spec.height, stem(spec.name)));
            break;
        case AssetSpec::Kind::Sheet: {
            const Sheet s = sheet(spec);
            // The property list is written after its picture and is skipped when the picture
            // fails.
            ok = image(withPng(spec.name), s.image) && text(spec.name, s.plist);
            break;
        }
        case AssetSpec::Kind::Font: {
            const std::string page = withPng(spec.name);
            const Font f = font(spec.scale, fileName(page));
            ok = image(page, f.page) && text(spec.name, f.fnt);
            break;
        }
        case AssetSpec::Kind::Data:
            ok = text(spec.name, data(spec));
            break;
        case AssetSpec::Kind::Sound:
            ok = text(spec.name, engine::SimpleAudioEngine::sampleSoundFile(spec.seconds));
            break;
        case AssetSpec::Kind::Script:
            // A script makes two files, and its listed name is neither of them. So it reports
            // failures and fills the manifest itself, and `continue` passes over the shared steps
            // below.
            for (const bool english : {false, true}) {
                const std::string file = scriptFile(spec, english);
                if (!text(file, script(spec, english))) {
                    return fail((root / file).string());
                }
                manifest += file + "\n";
            }
            continue;
        }
        if (!ok) {
            return fail((root / spec.name).string());
        }
        // The manifest has the names as listed; the .png made beside a sheet or a font gets no
        // line of its own.
        manifest += spec.name + "\n";
    }
    // Written last, so a run that failed on an asset does not write a manifest.
    if (!text("assets.txt", manifest)) {
        return fail((root / "assets.txt").string());
    }
    return true;
}

} // namespace sampleassets
