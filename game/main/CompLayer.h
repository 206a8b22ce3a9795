#pragma once
// Stands in for the collection until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class CompLayer : public PlaceholderLayer {
public:
    // A new scene holding one CompLayer at z 1 without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(CompLayer);

private:
    CompLayer();
};
