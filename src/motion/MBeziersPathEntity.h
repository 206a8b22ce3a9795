#pragma once
// Bezier paths that frame coordinates follow, built once per cache and shared.

#include "motion/MEasingEntity.h"
#include "motion/MTemplates.h"

struct MBeziersPathEntity;

struct MBezierPathEntityMap : motion::Allocated {
    motion::map<PSBValue, MBeziersPathEntity*> entities;
    int refCount = 1;
};

extern MBezierPathEntityMap gBezierPathEntityMap;

struct MBeziersPathEntity : motion::Allocated {
    using SplineUnit = MEasingEntity::SplineUnit;

    PSBValue key;
    int refCount = 1;
    motion::vector<float> x;
    motion::vector<float> y;
    motion::vector<float> t;
    motion::vector<MEasingEntity::Spline> splines;

    explicit MBeziersPathEntity(const PSBValue& path);

    // Null when the value is not a well-formed path.
    static MBeziersPathEntity* Require(const PSBValue& path, MBezierPathEntityMap* map);
    static MBeziersPathEntity* Require(MBeziersPathEntity* entity);
    static void Release(MBeziersPathEntity* entity, MBezierPathEntityMap* map);

    MPointTemplate<float> Projection(float x, unsigned& segment, unsigned& point) const;

    bool valid() const;
};
