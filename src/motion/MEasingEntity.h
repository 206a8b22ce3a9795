#pragma once
// Easing curves of a motion archive, built once per cache and shared by reference count.

#include "motion/MotionAllocator.h"
#include "psb/PSBValue.h"

struct MEasingEntity;

struct MEasingEntityMap : motion::Allocated {
    motion::map<PSBValue, MEasingEntity*> entities;
    int refCount = 1;
};

extern MEasingEntityMap gEasingEntityMap;

struct MEasingEntity : motion::Allocated {
    struct SplineUnit {
        float x;
        float y;
        float p;
    };
    using Spline = motion::vector<SplineUnit>;

    PSBValue key;
    int refCount = 1;
    motion::vector<Spline> segments;

    explicit MEasingEntity(const PSBValue& curve);

    // Null when the value names no usable curve (linear movement then).
    static MEasingEntity* Require(const PSBValue& index, MEasingEntityMap* map);
    static MEasingEntity* Require(MEasingEntity* entity);
    static void Release(MEasingEntity* entity, MEasingEntityMap* map);

    float Projection(float x, unsigned& segment, unsigned& point) const;

    // Spline helpers shared with bezier paths.
    static bool ReadSpline(const PSBValue& object, Spline* out);
    static float EvalSpline(const Spline& knots, float x, unsigned& point);
    // Clamped to the end knots outside the spline's range.
    static float EvalSplineClamped(const Spline& knots, float x, unsigned& point);
};
