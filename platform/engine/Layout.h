#pragma once
// A plain container node of a chosen size, the usual page of a page view.

#include "engine/Node.h"

#include <new>

namespace engine {

class Layout : public Node {
public:
    CREATE_FUNC(Layout)

protected:
    Layout() = default;
};

} // namespace engine
