#pragma once
// A menu item that switches between sub-items on each activation; the selected one is shown.

#include "engine/MenuItem.h"

#include <vector>

namespace engine {

class MenuItemToggle : public MenuItem {
public:
    // The list ends at the first null (callers write a trailing nullptr).
    template <typename... Rest>
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, MenuItem* first, Rest... rest) {
        return createWithCallback(callback, std::vector<MenuItem*>{first, static_cast<MenuItem*>(rest)...});
    }
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback,
                                              const std::vector<MenuItem*>& items);
    static MenuItemToggle* create(MenuItem* item);
    ~MenuItemToggle() override;

    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return subItems_; }
    unsigned int getSelectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(unsigned int index);
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle() = default;

    std::vector<MenuItem*> subItems_;
    unsigned int selectedIndex_ = 0;
    MenuItem* shown_ = nullptr;
};

} // namespace engine
