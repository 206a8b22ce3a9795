/*
 * XORs bytes in place; the counter carries over between calls.
 */
#include "psb/TestFilter.h"

void TestFilter::Filter(unsigned char* data, unsigned len) {
    for (unsigned i = 0; i < len; ++i)
        data[i] ^= counter++;
}
