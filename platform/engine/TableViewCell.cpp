/*
 * Makes an autoreleased cell, or returns null when allocation or init() fails.
 */
#include "engine/TableViewCell.h"

#include <new>

namespace engine {

TableViewCell* TableViewCell::create() {
    auto* cell = new (std::nothrow) TableViewCell();
    if (cell && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

} // namespace engine
