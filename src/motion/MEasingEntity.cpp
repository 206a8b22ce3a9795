#include "motion/MEasingEntity.h"

#include "motion/MMotionPlayer.h"

MEasingEntityMap gEasingEntityMap;

bool MEasingEntity::ReadSpline(const PSBValue& object, Spline* out) {
    PSBValue xs = object["x"], ys = object["y"], ps = object["p"];
    unsigned n = xs.size();
    // A spline needs two knots and x that never falls (two knots at one x make a step);
    // anything else is not a curve.
    if (n < 2 || ys.size() != n || ps.size() != n)
        return false;
    out->clear();
    out->reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        SplineUnit unit{xs[i].asFloat(), ys[i].asFloat(), ps[i].asFloat()};
        if (i > 0 && !(unit.x >= out->back().x))
            return false;
        out->push_back(unit);
    }
    return true;
}

MEasingEntity::MEasingEntity(const PSBValue& curve) : key(curve) {
    unsigned n = curve.size();
    segments.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        if (!ReadSpline(curve[i], &segments[i])) {
            segments.clear();
            return;
        }
    }
}

MEasingEntity* MEasingEntity::Require(const PSBValue& index, MEasingEntityMap* map) {
    if (index.type() == PSB_TYPE_NONE)
        return nullptr;
    return Require(index, index.root()["easing"], map);
}

MEasingEntity* MEasingEntity::Require(const PSBValue& index, const PSBValue& list, MEasingEntityMap* map) {
    if (index.type() == PSB_TYPE_NONE)
        return nullptr;
    if (!map)
        map = &gEasingEntityMap;
    int i = index.asInt();
    if (i < 0 || static_cast<unsigned>(i) >= list.size())
        return nullptr;
    PSBValue curve = list[static_cast<unsigned>(i)];
    auto it = map->entities.find(curve);
    if (it != map->entities.end()) {
        ++it->second->refCount;
        return it->second;
    }
    MEasingEntity* entity = new MEasingEntity(curve);
    if (entity->segments.empty()) {
        delete entity;
        return nullptr;
    }
    map->entities[curve] = entity;
    return entity;
}

MEasingEntity* MEasingEntity::Require(MEasingEntity* entity) {
    if (entity)
        ++entity->refCount;
    return entity;
}

void MEasingEntity::Release(MEasingEntity* entity, MEasingEntityMap* map) {
    if (!entity)
        return;
    if (entity->refCount-- >= 2)
        return;
    if (!map)
        map = &gEasingEntityMap;
    auto it = map->entities.find(entity->key);
    if (it != map->entities.end() && it->second == entity)
        map->entities.erase(it);
    delete entity;
}

MMotionPlayer::EasingRef::EasingRef(const PSBValue& index, MEasingEntityMap* m)
    : map(m ? m : &gEasingEntityMap) {
    entity = MEasingEntity::Require(index, map);
}

MMotionPlayer::EasingRef::EasingRef(const PSBValue& index, const PSBValue& easingList, MEasingEntityMap* m)
    : map(m ? m : &gEasingEntityMap) {
    entity = MEasingEntity::Require(index, easingList, map);
}

MMotionPlayer::EasingRef::EasingRef(const EasingRef& other)
    : entity(MEasingEntity::Require(other.entity)), segment(other.segment), point(other.point),
      map(other.map) {}

MMotionPlayer::EasingRef& MMotionPlayer::EasingRef::operator=(const EasingRef& other) {
    MEasingEntity* taken = MEasingEntity::Require(other.entity);
    MEasingEntity::Release(entity, map);
    entity = taken;
    segment = other.segment;
    point = other.point;
    map = other.map;
    return *this;
}

MMotionPlayer::EasingRef::~EasingRef() {
    MEasingEntity::Release(entity, map);
}

void MMotionPlayer::EasingRef::clear() {
    MEasingEntity::Release(entity, map);
    entity = nullptr;
    map = nullptr;
    segment = point = 0;
}
