#pragma once
// XOR with a running 8-bit counter: its own inverse when restarted from the same counter.

#include "psb/PSBFilter.h"

class TestFilter : public PSBFilter {
public:
    unsigned char counter = 0;

    void Filter(unsigned char* data, unsigned len) override;
};
