/*
 * Builds tables of cubic Bernstein weights and shares them through a map keyed by division.
 * Require by division finds or creates a table, Release drops one share and deletes the table with
 * the last, and FactorRef wraps the two so that copies and destruction keep the count balanced. A
 * null map means gFactorEntityMap throughout.
 */
#include "motion/MFactorEntity.h"

#include "motion/MMotionManager.h"

MFactorEntityMap gFactorEntityMap;

MFactorEntity::MFactorEntity(unsigned d) : division(d ? d : 1) {
    factors.reserve(division + 1);
    for (unsigned g = 0; g <= division; ++g) {
        // With division 2, g = 1 gives t = 0.5 and the weights 0.125, 0.375, 0.375, 0.125, which
        // add up to 1.
        float t = static_cast<float>(g) / static_cast<float>(division);
        float u = 1.0f - t;
        factors.push_back({{u * u * u, 3.0f * t * u * u, 3.0f * t * t * u, t * t * t}});
    }
}

MFactorEntity* MFactorEntity::Require(unsigned division, MFactorEntityMap* map) {
    if (!division)
        division = 1;
    if (!map)
        map = &gFactorEntityMap;
    auto it = map->entities.find(division);
    if (it != map->entities.end()) {
        ++it->second->refCount;
        return it->second;
    }
    MFactorEntity* entity = new MFactorEntity(division);
    map->entities[division] = entity;
    return entity;
}

MFactorEntity* MFactorEntity::Require(MFactorEntity* entity) {
    if (entity)
        ++entity->refCount;
    return entity;
}

void MFactorEntity::Release(MFactorEntity* entity, MFactorEntityMap* map) {
    if (!entity)
        return;
    // The test sees the count before the decrement: 2 leaves one share, 1 goes on to the delete.
    if (entity->refCount-- >= 2)
        return;
    if (!map)
        map = &gFactorEntityMap;
    auto it = map->entities.find(entity->division);
    // Another entity may sit under this division, and its entry must stay.
    if (it != map->entities.end() && it->second == entity)
        map->entities.erase(it);
    delete entity;
}

const MFactorEntity::FactorUnit* MFactorEntity::FactorAt(unsigned i) const {
    return &factors[i < factors.size() ? i : factors.size() - 1];
}

MMotionManager::FactorRef::FactorRef(MFactorEntityMap* m) : map(m ? m : &gFactorEntityMap) {}

MMotionManager::FactorRef::FactorRef(const FactorRef& other)
    : entity(MFactorEntity::Require(other.entity)), map(other.map) {}

MMotionManager::FactorRef& MMotionManager::FactorRef::operator=(const FactorRef& other) {
    // Taking the new share first keeps self-assignment from deleting a table whose count is 1.
    MFactorEntity* taken = MFactorEntity::Require(other.entity);
    MFactorEntity::Release(entity, map);
    entity = taken;
    map = other.map;
    return *this;
}

MMotionManager::FactorRef::~FactorRef() {
    MFactorEntity::Release(entity, map);
}

void MMotionManager::FactorRef::setDivision(unsigned d) {
    if (!map)
        map = &gFactorEntityMap;
    MFactorEntity* taken = MFactorEntity::Require(d, map);
    MFactorEntity::Release(entity, map);
    entity = taken;
}
