#pragma once
// Cubic Bernstein weight tables for one mesh division, shared by reference count.

#include "motion/MotionAllocator.h"

struct MFactorEntity;

// A cache of factor tables keyed by division; itself reference counted when private.
struct MFactorEntityMap : motion::Allocated {
    motion::map<unsigned, MFactorEntity*> entities;
    int refCount = 1;
};

// The process-wide cache that players without private caches use.
extern MFactorEntityMap gFactorEntityMap;

struct MFactorEntity : motion::Allocated {
    struct FactorUnit {
        float w[4];
        float operator[](unsigned i) const { return w[i]; }
    };

    unsigned division;
    int refCount = 1;
    motion::vector<FactorUnit> factors;

    explicit MFactorEntity(unsigned division);

    static MFactorEntity* Require(unsigned division, MFactorEntityMap* map);
    static MFactorEntity* Require(MFactorEntity* entity);
    static void Release(MFactorEntity* entity, MFactorEntityMap* map);

    const FactorUnit* FactorAt(unsigned i) const;
};
