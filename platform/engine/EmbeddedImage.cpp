/*
 * Turns base64 text into a picture in three steps: text to bytes, bytes through zlib, and the
 * result to the PNG decoder. The steps report failure as an empty result rather than an error
 * code. No bytes means an empty picture, while a failed inflate means the bytes themselves are
 * tried as a PNG.
 */
#include "engine/EmbeddedImage.h"

#include <zlib.h>

#include <cstring>

namespace engine {

std::vector<uint8_t> decodeBase64(const std::string& text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    for (const char ch : text) {
        int value;
        if (ch >= 'A' && ch <= 'Z')
            value = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            value = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            value = ch - '0' + 52;
        else if (ch == '+')
            value = 62;
        else if (ch == '/')
            value = 63;
        else if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t')
            continue;
        else
            break;
        // Each character adds six bits, so four fill 24 bits: "TWFu" gives 19, 22, 5 and 46,
        // together 0x4D616E, the three bytes of "Man".
        bits = (bits << 6) | static_cast<uint32_t>(value);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A short last group carries one or two bytes.
    if (count == 2) {
        // Two characters hold 12 bits, of which the low four are padding. A single left-over
        // character has only six bits, less than a byte, and yields nothing.
        out.push_back(static_cast<uint8_t>(bits >> 4));
    } else if (count == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

std::vector<uint8_t> inflateMemory(const uint8_t* data, size_t size, size_t limit) {
    std::vector<uint8_t> out;
    if (!data || size == 0)
        return out;
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // 15 + 32: a zlib or gzip header, found out from the stream itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return out;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        const size_t produced = sizeof chunk - stream.avail_out;
        // Tested before the append, so the output never holds more than the limit, however far a
        // small input expands.
        if (out.size() + produced > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
            status = Z_DATA_ERROR; // the stream ended early
            break;
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its end mark counts. Partial output is dropped, so the caller
    // never gets half a result.
    if (status != Z_STREAM_END)
        out.clear();
    return out;
}

gl::Image decodeEmbeddedImage(const std::string& base64) {
    const std::vector<uint8_t> packed = decodeBase64(base64);
    if (packed.empty())
        return gl::Image();
    std::vector<uint8_t> png = inflateMemory(packed.data(), packed.size());
    if (png.empty())
        png = packed; // some tools store the PNG itself
    return gl::decodePng(png.data(), png.size());
}

} // namespace engine
