#pragma once
// The collection's dog dialog: the dog's picture, name, bounty and description, or a black
// silhouette with "？？？" for a dog not caught yet. Built once by the collection and parked
// while closed (core/ModalDialog.h).

#include "core/ModalDialog.h"

#include <new>
#include <string>

namespace engine {
class Label;
class Menu;
class Ref;
} // namespace engine
class CompCatSprite;
class WorkNumberLabel;

class CompDialog : public ModalDialog {
public:
    static constexpr const char* kFrame = "shop_dialog";
    static constexpr const char* kFont = "shop.fnt";

    // Null when the sheet lacks "shop_dialog".
    CREATE_FUNC(CompDialog);
    bool init() override;
    bool setInit();

    // Dog `index` (kind index + 1) of list `kind`; the value text is drawn by WorkNumberLabel
    // ("@" the coin icon).
    void updateLabel(int kind, int index, const std::string& name, const std::string& valueText,
                     const std::string& description, bool silhouette);
    void showDialog();
    void closeDialog();
    void closeTapped(engine::Ref* sender);
    void end();

    CompCatSprite* getPicture() const { return picture; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getDescriptionLabel() const { return descriptionLabel; }
    WorkNumberLabel* getValueLabel() const { return valueLabel; }
    engine::Menu* getCloseMenu() const { return closeMenu; }

private:
    CompDialog() = default;
    void placePicture();

    engine::Label* nameLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    WorkNumberLabel* valueLabel = nullptr;
    CompCatSprite* picture = nullptr;
    engine::Menu* closeMenu = nullptr;
};
