#include "motion/MBeziersPathEntity.h"

#include "motion/MMotionPlayer.h"

MBezierPathEntityMap gBezierPathEntityMap;

MBeziersPathEntity::MBeziersPathEntity(const PSBValue& path) : key(path) {
    PSBValue xs = path["x"], ys = path["y"], ts = path["t"], ss = path["s"];
    unsigned segments = ss.size();
    // n segments need 3n + 1 control points, n + 1 boundaries that never fall and n splines.
    if (segments == 0 || xs.size() != 3 * segments + 1 || ys.size() != xs.size() || ts.size() != segments + 1)
        return;
    x.reserve(xs.size());
    y.reserve(ys.size());
    for (unsigned i = 0; i < xs.size(); ++i) {
        x.push_back(xs[i].asFloat());
        y.push_back(ys[i].asFloat());
    }
    t.reserve(ts.size());
    for (unsigned i = 0; i < ts.size(); ++i) {
        t.push_back(ts[i].asFloat());
        if (i > 0 && !(t[i] >= t[i - 1])) {
            t.clear();
            return;
        }
    }
    splines.resize(segments);
    for (unsigned k = 0; k < segments; ++k) {
        if (!MEasingEntity::ReadSpline(ss[k], &splines[k])) {
            splines.clear();
            return;
        }
    }
}

bool MBeziersPathEntity::valid() const {
    return !splines.empty() && t.size() == splines.size() + 1;
}

MBeziersPathEntity* MBeziersPathEntity::Require(const PSBValue& path, MBezierPathEntityMap* map) {
    if (path.type() == PSB_TYPE_NONE)
        return nullptr;
    if (!map)
        map = &gBezierPathEntityMap;
    auto it = map->entities.find(path);
    if (it != map->entities.end()) {
        ++it->second->refCount;
        return it->second;
    }
    MBeziersPathEntity* entity = new MBeziersPathEntity(path);
    if (!entity->valid()) {
        delete entity;
        return nullptr;
    }
    map->entities[path] = entity;
    return entity;
}

MBeziersPathEntity* MBeziersPathEntity::Require(MBeziersPathEntity* entity) {
    if (entity)
        ++entity->refCount;
    return entity;
}

void MBeziersPathEntity::Release(MBeziersPathEntity* entity, MBezierPathEntityMap* map) {
    if (!entity)
        return;
    if (entity->refCount-- >= 2)
        return;
    if (!map)
        map = &gBezierPathEntityMap;
    auto it = map->entities.find(entity->key);
    if (it != map->entities.end() && it->second == entity)
        map->entities.erase(it);
    delete entity;
}

MPointTemplate<float> MBeziersPathEntity::Projection(float px, unsigned& segment, unsigned& point) const {
    unsigned last = static_cast<unsigned>(splines.size()) - 1;
    if (segment > last) {
        segment = last;
        point = 0;
    }
    while (segment < last && px > t[segment + 1]) {
        ++segment;
        point = 0;
    }
    while (segment > 0 && px < t[segment]) {
        --segment;
        point = static_cast<unsigned>(splines[segment].size()) - 2;
    }
    // A zero-width segment is its start, or its end once x has passed it.
    const float width = t[segment + 1] - t[segment];
    float u = width != 0 ? (px - t[segment]) / width : (px > t[segment] ? 1.0f : 0.0f);
    float d = MEasingEntity::EvalSplineClamped(splines[segment], u, point);
    float e = 1.0f - d;
    float b0 = e * e * e, b1 = 3.0f * e * e * d, b2 = 3.0f * e * d * d, b3 = d * d * d;
    unsigned k = 3 * segment;
    return {b0 * x[k] + b1 * x[k + 1] + b2 * x[k + 2] + b3 * x[k + 3],
            b0 * y[k] + b1 * y[k + 1] + b2 * y[k + 2] + b3 * y[k + 3]};
}

MMotionPlayer::BeziersPathRef::BeziersPathRef(const PSBValue& path, MBezierPathEntityMap* m)
    : map(m ? m : &gBezierPathEntityMap) {
    entity = MBeziersPathEntity::Require(path, map);
}

MMotionPlayer::BeziersPathRef::BeziersPathRef(const BeziersPathRef& other)
    : entity(MBeziersPathEntity::Require(other.entity)), segment(other.segment), point(other.point),
      map(other.map) {}

MMotionPlayer::BeziersPathRef& MMotionPlayer::BeziersPathRef::operator=(const BeziersPathRef& other) {
    MBeziersPathEntity* taken = MBeziersPathEntity::Require(other.entity);
    MBeziersPathEntity::Release(entity, map);
    entity = taken;
    segment = other.segment;
    point = other.point;
    map = other.map;
    return *this;
}

MMotionPlayer::BeziersPathRef::~BeziersPathRef() {
    MBeziersPathEntity::Release(entity, map);
}

void MMotionPlayer::BeziersPathRef::clear() {
    MBeziersPathEntity::Release(entity, map);
    entity = nullptr;
    map = nullptr;
    segment = point = 0;
}

MPointTemplate<float> MMotionPlayer::BeziersPathRef::projection(float px) const {
    return entity ? entity->Projection(px, segment, point) : MPointTemplate<float>();
}
