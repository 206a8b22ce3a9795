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
    // The same with the root's "easing" list already at hand.
    static MEasingEntity* Require(const PSBValue& index, const PSBValue& list, MEasingEntityMap* map);
    static MEasingEntity* Require(MEasingEntity* entity);
    static void Release(MEasingEntity* entity, MEasingEntityMap* map);

    float Projection(float x, unsigned& segment, unsigned& point) const;

    // Spline helpers shared with bezier paths.
    static bool ReadSpline(const PSBValue& object, Spline* out);
    static float EvalSpline(const Spline& knots, float x, unsigned& point);
    // Clamped to the end knots outside the spline's range.
    static float EvalSplineClamped(const Spline& knots, float x, unsigned& point);

private:
    static float EvalBetween(const SplineUnit& p, const SplineUnit& q, float x);
};

// Evaluated for every tweened value of every frame: kept inline.

inline float MEasingEntity::EvalBetween(const SplineUnit& p, const SplineUnit& q, float x) {
    float h = q.x - p.x;
    // The walk stops on a zero-width piece only at its x: that reads the first knot.
    float a = h != 0 ? (x - p.x) / h : 0.0f;
    float b = 1.0f - a;
    return b * p.y + a * q.y + h * h * ((b * b * b - b) * p.p + (a * a * a - a) * q.p) / 6.0f;
}

inline float MEasingEntity::EvalSpline(const Spline& knots, float x, unsigned& point) {
    unsigned last = static_cast<unsigned>(knots.size()) - 2;
    if (point > last)
        point = last;
    while (point < last && x > knots[point + 1].x)
        ++point;
    while (point > 0 && x < knots[point].x)
        --point;
    return EvalBetween(knots[point], knots[point + 1], x);
}

inline float MEasingEntity::EvalSplineClamped(const Spline& knots, float x, unsigned& point) {
    if (!(x > knots.front().x))
        return knots.front().y;
    if (x > knots.back().x)
        return knots.back().y;
    return EvalSpline(knots, x, point);
}

inline float MEasingEntity::Projection(float x, unsigned& segment, unsigned& point) const {
    unsigned last = static_cast<unsigned>(segments.size()) - 1;
    if (segment > last) {
        segment = last;
        point = 0;
    }
    while (segment < last && x > segments[segment].back().x) {
        ++segment;
        point = 0;
    }
    while (segment > 0 && x < segments[segment].front().x) {
        --segment;
        point = static_cast<unsigned>(segments[segment].size()) - 2;
    }
    return EvalSplineClamped(segments[segment], x, point);
}
