#pragma once
// The RPG mode's one yes/no dialog: a panel with a title line, a text, yes, no and close. It
// pops up from the centre of the screen and holds every touch below it while it is up
// (rpg/RPGPopupDialog.h). It does not act on an answer itself: it asks its parent, found by the
// owner interface the parent implements, tried in this order:
//
//   parent            yes (not while animating)          no                      close
//   MapDialogOwner    Type 0 changeScene(Unique,          Type 1 confirmScene(false)  -
//                     StageLevel), 1 confirmScene(true),
//                     else returnYesTapped()
//   ShopDialogOwner   Type 0 okTapped(), else             closeTapped()           closeTapped()
//                     homeOKTapped()
//   EscapeDialogOwner escapeOKTapped()                    -                       -
//
// No and close reach the parent at once, even while the dialog zooms, and then close it (which
// waits for the zoom to end). Yes never closes it: the parent does, or leaves the scene. The
// parent keeps the dialog for the whole scene, parked at scale 0 while it is not shown.

#include "rpg/RPGPopupDialog.h"

#include <new>
#include <string>

class EscapeDialogOwner;
class MapDialogOwner;
class ShopDialogOwner;

namespace engine {
class Label;
class Ref;
} // namespace engine

class RPGDialog : public RPGPopupDialog {
public:
    static constexpr const char* kFont = "shop.fnt";

    CREATE_FUNC(RPGDialog);
    bool init() override;

    // The text, one line per comma-separated piece.
    void setLabelString(const std::string& text);
    // The owner sets the title (and may tint the text) directly; null when "shop.fnt" is missing.
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getTextLabel() const { return textLabel; }

    virtual int getUnique() const { return unique; }
    virtual void setUnique(int v) { unique = v; }
    virtual int getStageLevel() const { return stageLevel; }
    virtual void setStageLevel(int v) { stageLevel = v; }
    virtual int getType() const { return type; }
    virtual void setType(int v) { type = v; }

    // The text shakes red for 0.5 s with the error sound (too few coins); once at a time.
    void shakeExpLabel();
    bool isShaking() const { return shaking; }

    void okTapped(engine::Ref* sender);
    void cancelTapped(engine::Ref* sender);
    void closeTapped(engine::Ref* sender);

protected:
    RPGDialog() = default;

private:
    // The parent in the role it answers in: the first of map, shop and battle it implements.
    struct Owner {
        MapDialogOwner* map;
        ShopDialogOwner* shop;
        EscapeDialogOwner* battle;
    };

    void setInit();
    Owner owner() const;

    bool shaking = false;
    int unique = 0;
    int stageLevel = 0;
    int type = 0;
    engine::Label* titleLabel = nullptr;
    engine::Label* textLabel = nullptr;
};
