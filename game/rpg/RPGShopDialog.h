#pragma once
// The item confirm dialog: the shop asks with it before a purchase (name, price, explanation),
// the battle before an item is used (name, count held, explanation). It pops up like the yes/no
// dialog (rpg/RPGPopupDialog.h); OK asks the parent, by the interface it implements:
//   ShopDialogOwner      okTapped()      buy
//   ItemUseDialogOwner   itemOKTapped()  use
// and cancel closes.

#include "engine/Color.h"
#include "rpg/RPGPopupDialog.h"

#include <cstdint>
#include <new>
#include <string>

class NumberLabel;

namespace engine {
class Label;
class Ref;
} // namespace engine

class RPGShopDialog : public RPGPopupDialog {
public:
    static constexpr const char* kFont = "shop.fnt";

    CREATE_FUNC(RPGShopDialog);
    bool init() override;

    // The explanation line at the top (the owner's text, line breaks included).
    void setSecLabelString(const std::string& text);
    // Shop: the price in white.
    void setItemString(const std::string& name, uint64_t price, const std::string& explanation);
    // Battle: the count held in green, after the count caption.
    void setUsetItemString(const std::string& name, const std::string& explanation, int count);
    // Closed at once (no zoom): listener removed, scale 0, parked.
    void initDialog();

    // The price (or count) shakes red for 0.5 s with the error sound, then takes its colour
    // again; once at a time.
    void shakePriceLabel();
    bool isShaking() const { return shaking; }

    void okTapped(engine::Ref* sender);
    void cancelTapped(engine::Ref* sender);

    // Null when "shop.fnt" is missing.
    engine::Label* getSecLabel() const { return secLabel; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getCountCaption() const { return countCaption; }
    engine::Label* getExpLabel() const { return expLabel; }
    NumberLabel* getPriceLabel() const { return priceLabel; }

protected:
    RPGShopDialog() = default;

private:
    void setInit();
    void setPrice(const std::string& text, const engine::Color3B& colour);

    engine::Label* secLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    NumberLabel* priceLabel = nullptr;
    engine::Label* countCaption = nullptr;
    engine::Label* expLabel = nullptr;
    bool shaking = false;
    engine::Color3B priceColour = engine::Color3B::WHITE;
};
