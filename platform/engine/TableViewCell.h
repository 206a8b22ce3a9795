#pragma once
// One row (or column) of a table view. The table places it and gives it its index; a cell that
// scrolls out of sight is kept for reuse (dequeueCell) with its index cleared.

#include "engine/Node.h"

#include <cstddef>
#include <new>

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr ssize_t INVALID_INDEX = -1;

    CREATE_FUNC(TableViewCell)

    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    // Back to no index, as when the cell leaves the view.
    void reset() { idx_ = INVALID_INDEX; }

protected:
    TableViewCell() = default;

private:
    ssize_t idx_ = INVALID_INDEX;
};

} // namespace engine
