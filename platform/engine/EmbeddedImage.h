#pragma once
// Pictures carried inside data files as text: base64 of a gzip or zlib stream of a PNG (or of
// the PNG itself), as particle files embed their texture.

#include "gl/Png.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Bytes of base64 text; whitespace is skipped, decoding stops at the first '=' or at any other
// character outside the alphabet. Empty when nothing decodes.
std::vector<uint8_t> decodeBase64(const std::string& text);

// Inflates a gzip or zlib stream (told apart by its header). Empty when the stream is broken
// or would grow past `limit` bytes.
std::vector<uint8_t> inflateMemory(const uint8_t* data, size_t size, size_t limit = 64u << 20);

// The picture of an embedded image; empty when it is not one.
gl::Image decodeEmbeddedImage(const std::string& base64);

} // namespace engine
