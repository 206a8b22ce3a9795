#pragma once
// A model archive shared by a player and its clones.

#include "psb/PSBObject.h"

class APSBObject : public PSBObject {
public:
    using PSBObject::PSBObject;

    int AddRef() { return ++refCount; }
    // Deletes the archive at 0.
    int Release() {
        int count = --refCount;
        if (count == 0)
            delete this;
        return count;
    }
    int RefCount() const { return refCount; }

private:
    int refCount = 1;
};
