// The commands that go through one member: its menu with the page buttons, the items (used on
// every member at once) and the reward video.

#include "rpg/BattleLayer.h"

#include "core/AdController.h"
#include "core/SoundController.h"
#include "core/VoiceController.h"
#include "engine/ActionInstant.h"
#include "engine/Menu.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "rpg/BattleItemTable.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/RPGShopDialog.h"

#include <algorithm>

namespace {

// The tapped member walks to the menu position in this time.
constexpr float kToMenuTime = 0.2f;
// itemOKTapped plays a cure for these two values of itemType and ends the item at once for any
// other.
constexpr int kHPItem = 0;
constexpr int kSPItem = 1;

// Null nodes are skipped, so callers can pass a name plate or page menu that was not created.
void showIf(engine::Node* node, bool on) {
    if (node) {
        node->setVisible(on);
    }
}

} // namespace

// ---- Member menu ----

void BattleLayer::menuShownAnimation(int member) {
    BattlePlayerController* tapped = memberAt(member);
    if (finished || busy || memberMenuShown || !tapped) {
        return;
    }
    SoundController::rpgSelectTapped();
    memberMenuShown = true;
    setCommandsVisible(false);
    // Rebuilt at every opening, since a member may have died or come back since the last one. Only
    // members with HP left get a page. With members 0, 1 and 2, 1 dead and 2 tapped, the list
    // becomes {0, 2} and pagerIndex 1: the size before the push is the tapped member's own place.
    pagerList.clear();
    for (BattlePlayerController* m : members) {
        if (BattlePlayerSprite* body = m->getBody()) {
            body->setTouchLock(true);
        }
        if (!m->isHPGaugeDead()) {
            m->setButtonUIVisible(false);
            if (BattlePlayerBack* back = m->getBack()) {
                back->stopTintAnimation();
            }
            if (m == tapped) {
                pagerIndex = static_cast<int>(pagerList.size());
            }
            pagerList.push_back(m->getMember());
        }
        // The others vanish now, so only the tapped member is seen walking.
        if (m != tapped) {
            m->setVisible(false);
        }
    }
    // The pager waits for the end of the walk, because checkPager puts the shown member straight
    // on the menu position and would cut the walk short.
    tapped->runAction(engine::Sequence::create(engine::MoveTo::create(kToMenuTime, tapped->getMenuPosition()),
                                               engine::CallFunc::create([this] { setEnablePager(true); }), nullptr));
}

// Switching on shows all three menus first and then lets checkPager hide the arrows that lead
// nowhere, so the order matters. Switching off touches only the menus; the members are left to
// backButtonCommon.
void BattleLayer::setEnablePager(bool on) {
    for (engine::Menu* menu : {backMenu, nextPageMenu, backPageMenu}) {
        showIf(menu, on);
    }
    if (on) {
        checkPager();
    }
}

// Of three pages, index 0 has only the next arrow, index 1 has both and index 2 only the back
// arrow. With one page or none, both arrows stay hidden.
void BattleLayer::checkPager() {
    showIf(nextPageMenu, false);
    showIf(backPageMenu, false);
    const int pages = static_cast<int>(pagerList.size());
    if (pages >= 2) {
        showIf(nextPageMenu, pagerIndex != pages - 1);
        showIf(backPageMenu, pagerIndex != 0);
    }
    // Everyone is cleared first, so a page change never leaves two members on the menu position.
    for (BattlePlayerController* m : members) {
        showIf(m->getNamePlate(), false);
        m->setItemButtonVisible(false);
        m->setVisible(false);
    }
    // pagerList holds member numbers, not places in members, hence the lookup. An empty list or an
    // index outside it shows nobody.
    BattlePlayerController* shown =
        pagerIndex >= 0 && pagerIndex < pages ? memberAt(pagerList[static_cast<size_t>(pagerIndex)]) : nullptr;
    if (!shown) {
        return;
    }
    // Only the tapped member has walked here; one reached by an arrow is placed without a walk.
    shown->setPosition(shown->getMenuPosition());
    shown->setVisible(true);
    showIf(shown->getNamePlate(), true);
    shown->setItemButtonVisible(true);
    shown->checkItemButtonEnable();
}

void BattleLayer::nextPageTapped(engine::Ref*) {
    SoundController::rpgSelectTapped();
    // The size is cast to int before the subtraction, so an empty list gives -1 instead of
    // wrapping, and the outer max brings the index back to 0. At the last page the index stays
    // where it is.
    pagerIndex = std::max(std::min(pagerIndex + 1, static_cast<int>(pagerList.size()) - 1), 0);
    checkPager();
}

void BattleLayer::backPageTapped(engine::Ref*) {
    SoundController::rpgSelectTapped();
    pagerIndex = std::max(pagerIndex - 1, 0);
    checkPager();
}

void BattleLayer::backTapped(engine::Ref*) {
    if (finished) {
        return;
    }
    SoundController::rpgSelectTapped();
    backButtonCommon(true);
}

// The back button passes true to give living members their buttons and tint again. itemOKTapped
// passes false, as it keeps them away while the cure plays.
void BattleLayer::backButtonCommon(bool restore) {
    memberMenuShown = false;
    setEnablePager(false);
    for (BattlePlayerController* m : members) {
        m->addTouch();
        showIf(m->getNamePlate(), false);
        m->setItemButtonVisible(false);
        if (restore && !m->isHPGaugeDead()) {
            m->setButtonUIVisible(true);
            if (BattlePlayerBack* back = m->getBack()) {
                back->startTintAnimation();
            }
        }
        // checkPager has hidden every member but one and moved the shown ones, so all are put back
        // in line, the dead included.
        m->resetBasePosition();
        m->setVisible(true);
    }
    setEnableUI(true);
}

// ---- Items ----

void BattleLayer::itemTapped(int member) {
    if (busy || finished || !itemList) {
        return;
    }
    SoundController::rpgSelectTapped();
    // Remembered here because the dialog's answers, itemSelected and itemOKTapped, do not carry
    // the member.
    itemUser = member;
    itemList->showDialog();
}

// Only stores the choice and opens the confirmation; nothing is spent before itemOKTapped. A
// choice made while the dialog is moving is dropped, so the stored item stays the one on display.
void BattleLayer::itemSelected(int index, const std::string& name, const std::string& text, int count, int type,
                               int effect) {
    if (!itemUseDialog || itemUseDialog->isAnimating()) {
        return;
    }
    itemIndex = index;
    itemCount = count;
    itemType = type;
    itemEffect = effect;
    itemUseDialog->setUsetItemString(name, text, count);
    itemUseDialog->showDialog();
}

void BattleLayer::itemOKTapped() {
    // With none left the price shakes, the dialog stays open and no state changes.
    if (itemCount < 1) {
        if (itemUseDialog) {
            itemUseDialog->shakePriceLabel();
        }
        return;
    }
    SoundController::rpgSelectTapped();
    // This call ends by enabling the UI and giving touch back, so the commands and members must be
    // locked after it, not before.
    backButtonCommon(false);
    --itemCount;
    if (itemList) {
        itemList->setItemNum(itemIndex, itemCount);
    }
    setCommandsVisible(false);
    memberMenuShown = false;
    for (BattlePlayerController* m : members) {
        showIf(m->getNamePlate(), false);
        m->setItemButtonVisible(false);
        m->removeTouch();
        m->resetBasePosition();
        m->setVisible(true);
        m->setButtonUIVisible(false);
        if (BattlePlayerBack* back = m->getBack()) {
            back->stopTintAnimation();
        }
    }
    if (itemUseDialog) {
        itemUseDialog->initDialog();
    }
    if (itemList) {
        itemList->initDialog();
    }
    BattlePlayerController* user = memberAt(itemUser);
    if (user) {
        // startPlayerAttack takes one off this at each of the user's own attacks, down to 0.
        user->setItemCooldown(kItemCooldown);
        VoiceController::startBattleAttackVoice(itemUser, 0);
    }
    if (itemType != kHPItem && itemType != kSPItem) {
        // Nothing plays, so no cure would ever give the commands back; the user stays in line.
        itemEffectsDone();
        return;
    }
    if (user) {
        user->moveFrontAnimation();
    }
    // The delayed call carries its own copies of type and amount, whatever the item fields hold by
    // then.
    const int type = itemType;
    const int amount = itemEffect;
    after(kItemDelay, [this, type, amount] {
        // Every member, the dead too: an HP item brings them back.
        for (BattlePlayerController* m : members) {
            // The user has just spoken at the confirmation, so its voice is switched off for the
            // cure; itemEffectsDone switches it on again.
            m->setVoice(m->getMember() != itemUser);
            if (type == kHPItem) {
                m->startCureAnimation(amount);
            } else {
                m->startCureMPAnimation(amount);
            }
        }
    });
}

// With a party in the order 0, 2, 1, only the report of member 1 counts. The empty test comes
// first because back() needs an element.
void BattleLayer::cureAnimationDone(int member) {
    // Each member's cure reports; the last one in party order ends the item.
    if (!members.empty() && member == members.back()->getMember()) {
        itemEffectsDone();
    }
}

// Gives back what itemOKTapped took away: commands, touch, voices and member buttons.
void BattleLayer::itemEffectsDone() {
    if (BattlePlayerController* user = memberAt(itemUser)) {
        user->moveBackAnimation();
    }
    setCommandsVisible(true);
    memberMenuShown = false;
    for (BattlePlayerController* m : members) {
        m->addTouch();
        m->setVoice(true);
    }
    setMemberButtons(true);
}

// ---- Reward video ----

void BattleLayer::movieTapped(int member) {
    // One video at a time: the flag stays up until callbackReward or callbackNothing clears it.
    if (moviePending) {
        return;
    }
    moviePending = true;
    SoundController::rpgSelectTapped();
    movieMember = member;
    AdController::sharedInstance()->showMovie();
}

void BattleLayer::callbackReward() {
    if (!moviePending) {
        return;
    }
    // Cleared before the lookup, so a member that can't be found does not block the next video,
    // and a second callback gives no second reward.
    moviePending = false;
    BattlePlayerController* m = memberAt(movieMember);
    if (!m) {
        return;
    }
    const uint32_t sp = m->getParam().getMP();
    const uint32_t maxSP = m->getParam().getMaxMP();
    // attackMP takes the new total, not the gain. Were the reward 30, a member at 90 of 100 would
    // reach 120, which enables the button, and the gauge would be set to 100.
    m->setSPButtonEnabled(sp + kMovieReward >= maxSP);
    m->attackMP(std::min(sp + kMovieReward, maxSP));
}

void BattleLayer::callbackNothing() {
    moviePending = false;
}
