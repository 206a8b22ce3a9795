#pragma once
// The library's self-test: writes one fixed tree under every filter-flag combination,
// decodes it and reads every value back.

#include <vector>

// Called on every mismatch; does nothing.
void psb_dump_image(const std::vector<unsigned char>& image);

// The number of mismatches over the four passes; 0 when the library round-trips.
int psb_test();
