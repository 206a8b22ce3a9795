#pragma once
// A byte transform run in place over the scrambled ranges of an image while it is opened,
// decoded or written. A filter may keep state between calls.

class PSBFilter {
public:
    virtual ~PSBFilter() {}
    virtual void Filter(unsigned char* data, unsigned len) = 0;
};
