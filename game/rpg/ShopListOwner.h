#pragma once
// What the RPG shop's item list (`RPGShopTableView`) asks of the shop (`RPGShopLayer`).

#include <cstdint>
#include <string>

class ShopListOwner {
public:
    virtual ~ShopListOwner() = default;
    // Row `index` was touched: ask before buying it.
    virtual void showDialog(int index, const std::string& name, uint64_t price, const std::string& explanation) = 0;
    // The list was closed by its button: the service menu comes back.
    virtual void closeTapped() = 0;
};
