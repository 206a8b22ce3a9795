#pragma once
// Whole images from writer trees, in every version the reader accepts.

#include "psb/PSBWriterValue.h"

#include <vector>

class PSBFilter;

namespace psbtest {

// Version 3, as the library writes it. With a filter, flags bit 0 scrambles the header and
// bit 1 the body; the filter object is used as it stands (its counter is not reset).
std::vector<unsigned char> writeImage(const PSBWriterValue& root, PSBFilter* filter = nullptr,
                                      unsigned flags = 0);

// Version 2: a version-3 image with its version patched. Version-2 readers always unfilter
// the body, so with a filter the body is scrambled (and the header never).
std::vector<unsigned char> writeVersion2(const PSBWriterValue& root, PSBFilter* filter = nullptr);

// Version 1: sorted name table and name-indexed object entries. With a filter the body
// [name-offset table, stream offsets) is scrambled (nothing when the name offsets come later).
// The sections follow the header in `order` (their header words); the stream data comes last.
extern const std::vector<unsigned> kVersion1Order;
std::vector<unsigned char> writeVersion1(const PSBWriterValue& root, PSBFilter* filter = nullptr,
                                         const std::vector<unsigned>& order = kVersion1Order);

// Header word at a byte offset (little-endian u32), and its counterpart for patching.
unsigned headerWord(const std::vector<unsigned char>& image, unsigned offset);
void setHeaderWord(std::vector<unsigned char>& image, unsigned offset, unsigned value);

} // namespace psbtest
