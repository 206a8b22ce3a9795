/*
 * Declares a menu item whose look follows its state: the setters put nodes into three slots, and
 * the overridden state methods refresh which one is visible.
 */
#pragma once
// A menu item drawn by one of three nodes: normal, selected (while pressed) and disabled. It
// takes the normal node's size.

#include "engine/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    // A plain nullptr as third argument picks the overload with the disabled node, since that
    // conversion ranks above the one to a callback.
    static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                  const ccMenuCallback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);

    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    void replaceImage(Node*& slot, Node* image, int tag);
    virtual void updateImagesVisibility();

    // Plain pointers: the references that keep these nodes alive are held by the child list, so a
    // slot must change together with addChild and removeChild, as replaceImage does.
    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

} // namespace engine
