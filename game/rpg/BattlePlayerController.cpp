/*
 * Builds one party member for the battle and keeps its HP and SP record, gauges and buttons in
 * step. A hit or cure has two halves: a start call stores the amount and plays an effect, and the
 * matching ParticleAnimationDone call applies the amount to the record, the gauges, the body and a
 * popped number. Results are reported to the parent node, if it is a BattleActorOwner.
 * setBasePosition() belongs after the member has been placed, since the steps forward and back aim
 * at that stored point.
 */
#include "rpg/BattlePlayerController.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "rpg/BattleActorOwner.h"
#include "rpg/BattleItemButton.h"
#include "rpg/BattleParticle.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/BattleStatusLabel.h"
#include "rpg/HitNumber.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

namespace {

// The slash's builder already shifts its node by (50, 50); the member puts it there too.
constexpr int kSlashKind = 3;
// Absolute positions, set after the effect is built, so they replace what a builder did to its
// node; that is why the slash has a value of its own.
const engine::Vec2 kSlashEffectAt(50.0f, 50.0f);
const engine::Vec2 kEffectAt(50.0f, 0.0f);

constexpr int kBackZ = -5;
constexpr int kBodyZ = 1;
constexpr int kButtonZ = 2;
constexpr int kGaugeZ = 3;
constexpr int kEffectZ = 5;

constexpr float kBodyScale = 0.5f;
constexpr float kGaugeScale = 0.5f;
constexpr float kGaugeTextScale = 0.6f;
const engine::Vec2 kHPGaugeAt(0.0f, -35.0f);
const engine::Vec2 kSPGaugeAt(0.0f, -53.0f);

constexpr float kMovieScale = 0.6f;
constexpr float kMovieCaptionScale = 0.5f;
const engine::Vec2 kMovieCaptionShare(0.51f, 0.48f);
const engine::Vec2 kMovieAt(140.0f, -20.0f);

constexpr float kSPButtonScale = 0.4f;
const engine::Vec2 kSPButtonAt(0.0f, -80.0f);
constexpr float kItemButtonScale = 0.6f;
const engine::Vec2 kItemButtonAt(80.0f, 40.0f);
constexpr float kCooldownScale = 0.4f;
constexpr float kCooldownBelow = -20.0f;

constexpr float kNamePlateScale = 0.4f;
const engine::Vec2 kNamePlateAt(0.0f, -80.0f);

// Where the numbers pop, from their width.
engine::Vec2 hitNumberAt(float width) {
    // The result depends on the number's width: 80 gives (40, 0) here and (30, -30) in
    // cureNumberAt().
    return engine::Vec2(width * 0.5f, 0.0f);
}
engine::Vec2 cureNumberAt(float width) {
    return engine::Vec2(50.0f - width * 0.25f, -30.0f);
}

std::string cooldownText(int turns) {
    const bool english = GameSettings::sharedSettings()->getLanguageNumber() != 0;
    char text[64];
    std::snprintf(text, sizeof text, english ? "Left:%dTurn" : "残り:%dターン", turns);
    return text;
}

std::string namePlateFrame(int member) {
    char name[32];
    std::snprintf(name, sizeof name, "font_name%03d", member);
    return name;
}

// Adds without overflow and stops at cap. The first test makes cap - value safe from wrapping, and
// the second compares without forming the sum: 90 + 20 with cap 100 finds 20 >= 10 and gives 100.
// A value already above cap comes back as cap.
uint64_t sumUpTo(uint64_t value, uint64_t add, uint64_t cap) {
    return value >= cap || add >= cap - value ? cap : value + add;
}

} // namespace

// The third argument is unnamed and not used. When any stage fails, the half-built member is
// deleted and the caller gets null.
BattlePlayerController* BattlePlayerController::create(int member, int face, float, int hitKind) {
    BattlePlayerController* actor = new (std::nothrow) BattlePlayerController();
    if (actor && actor->init() && actor->setInit(member, face, hitKind)) {
        return engine::autoreleased(actor);
    }
    delete actor;
    return nullptr;
}

// The two gauges and three effects are required, so the other methods use them without a test. The
// backdrop, body, buttons and name plate may be missing, and each use of them has to check.
bool BattlePlayerController::setInit(int memberIndex, int face, int hitKind) {
    setCascadeOpacityEnabled(true);
    member = memberIndex;
    // Comes before the gauges and buttons, which take their maximum and current values from the
    // record.
    record.initCharaParams(member);

    if ((back = BattlePlayerBack::create(member))) {
        addChild(back, kBackZ);
    }
    if ((body = BattlePlayerSprite::create(member, face))) {
        body->setScale(kBodyScale);
        addChild(body, kBodyZ);
    }

    hpGauge = BattleStatusLabel::create("hp_gauge_in", "hp_gauge_out", static_cast<double>(record.getMaxHP()),
                                        "HP:");
    spGauge = BattleStatusLabel::create("mp_gauge_in", "hp_gauge_out", record.getMaxMP(), "SP:");
    hitEffect = BattleParticle::create(hitKind);
    cureEffect = BattleParticle::create(kHPCureKind);
    cureMPEffect = BattleParticle::create(kSPCureKind);
    if (!hpGauge || !spGauge || !hitEffect || !cureEffect || !cureMPEffect) {
        return false;
    }
    const struct {
        BattleStatusLabel* gauge;
        engine::Vec2 at;
        uint64_t value;
    } gauges[] = {{hpGauge, kHPGaugeAt, record.getHP()}, {spGauge, kSPGaugeAt, record.getMP()}};
    for (const auto& g : gauges) {
        g.gauge->setPosition(g.at);
        g.gauge->setScale(kGaugeScale);
        g.gauge->setLabelScale(kGaugeTextScale);
        g.gauge->setValue(static_cast<double>(g.value));
        addChild(g.gauge, kGaugeZ);
    }
    // Runs once the gauge has its value; showHP() keeps the same order.
    hpGauge->checkLabelColor();

    buildButtons();

    hitEffect->setPosition(hitKind == kSlashKind ? kSlashEffectAt : kEffectAt);
    cureEffect->setPosition(kEffectAt);
    cureMPEffect->setPosition(kEffectAt);
    // The effects are created once and stay as hidden children above everything else of the
    // member; each hit or cure replays them.
    for (BattleParticle* effect : {hitEffect, cureEffect, cureMPEffect}) {
        effect->setVisible(false);
        addChild(effect, kEffectZ);
    }

    if ((namePlate = LanguageFrame::sprite(namePlateFrame(member)))) {
        namePlate->setPosition(kNamePlateAt);
        namePlate->setScale(kNamePlateScale);
        namePlate->setVisible(false);
        addChild(namePlate, kGaugeZ);
    }
    return true;
}

void BattlePlayerController::buildButtons() {
    if (engine::MenuItemSprite* movie =
            MenuButton::item("rpg_btnSP", [this](engine::Ref* item) { movieTapped(item); })) {
        movie->setScale(kMovieScale);
        const engine::Size size = movie->getContentSize();
        // The caption's place is a share of the button's own size: a button 200 wide has it at x =
        // 102.
        MenuButton::addCaption(movie, LanguageFrame::name("font_rpg_watch_movie"), kMovieCaptionScale,
                               engine::Vec2(size.width * kMovieCaptionShare.x, size.height * kMovieCaptionShare.y));
        movieMenu = MenuButton::menuOf(movie);
        movieMenu->setPosition(kMovieAt);
        movieMenu->setVisible(false);
        addChild(movieMenu, kButtonZ);
    }

    if ((spButton = BattleItemButton::create("rpg_btnSP", LanguageFrame::name("rpg_font_ougi")))) {
        spButton->setScale(kSPButtonScale);
        spButton->setPosition(kSPButtonAt);
        spButton->setTag(BattleItemButton::kSpecialTag);
        spButton->setUnique(member);
        addChild(spButton, kButtonZ);
        // The special can be tapped from the start only if the record already holds full SP.
        setSPButtonEnabled(record.getMP() >= record.getMaxMP());
    }

    if ((itemButton = BattleItemButton::create("rpg_btnSP", LanguageFrame::name("font_shop_item")))) {
        itemButton->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        itemButton->setPosition(kItemButtonAt);
        itemButton->setScale(kItemButtonScale);
        itemButton->setVisible(false);
        itemButton->setTag(BattleItemButton::kItemTag);
        itemButton->setUnique(member);
        addChild(itemButton, kButtonZ);
        // The label is a child of the item button, so it moves, scales and hides with it, and it
        // exists only when the button does.
        if ((cooldownLabel = engine::Label::createWithBMFont("shop.fnt", ""))) {
            cooldownLabel->setPosition(itemButton->getContentSize().width * 0.5f, kCooldownBelow);
            cooldownLabel->setScale(kCooldownScale);
            cooldownLabel->setVisible(false);
            itemButton->addChild(cooldownLabel, 1);
        }
    }
}

// The owner is looked up through the parent at each call instead of being stored. The result is
// null while the member has no parent or one of another type, so callers check it.
BattleActorOwner* BattlePlayerController::battle() const {
    return dynamic_cast<BattleActorOwner*>(getParent());
}

// Takes the present position as the member's home and passes it on to the body.
void BattlePlayerController::setBasePosition() {
    basePosition = getPosition();
    if (body) {
        body->setBasePosition(basePosition);
    }
}

void BattlePlayerController::resetBasePosition() {
    setPosition(basePosition);
}

// Sets the value as given, at once and without animation; it neither caps it nor updates the
// label's colour.
void BattlePlayerController::updateHP(uint64_t hp) {
    record.setHP(hp);
    hpGauge->setValue(static_cast<double>(hp));
}

void BattlePlayerController::setSPButtonEnabled(bool on) {
    if (!spButton) {
        return;
    }
    // Touch is taken off first in both cases, so enabling twice in a row doesn't add it twice.
    spButton->removeTouch();
    if (on) {
        spButton->addTouch();
        spButton->setBaseColor();
    } else {
        spButton->setDisableColor();
    }
}

void BattlePlayerController::setButtonUIVisible(bool on) {
    if (spButton) {
        spButton->setVisible(on);
    }
}

void BattlePlayerController::setItemButtonVisible(bool on) {
    if (movieMenu) {
        movieMenu->setVisible(on);
    }
    if (itemButton) {
        itemButton->setVisible(on);
        // Touch goes off even when the button is being shown; checkItemButtonEnable() has to
        // follow to make it tappable, and that depends on the cooldown.
        itemButton->removeTouch();
    }
}

void BattlePlayerController::checkItemButtonEnable() {
    if (!itemButton) {
        return;
    }
    itemButton->removeTouch();
    // With turns left the button stays visible but dimmed, without touch, and the label counts
    // them; at 0 touch returns and the label hides.
    if (itemCooldown > 0) {
        itemButton->setDisableColor();
        if (cooldownLabel) {
            cooldownLabel->setString(cooldownText(itemCooldown));
            cooldownLabel->setVisible(true);
        }
    } else {
        itemButton->setBaseColor();
        itemButton->addTouch();
        if (cooldownLabel) {
            cooldownLabel->setVisible(false);
        }
    }
}

bool BattlePlayerController::isAttacking() const {
    const BattleActorOwner* owner = battle();
    return owner && owner->isBusy();
}

bool BattlePlayerController::isHPGaugeDead() const {
    return hpGauge->isDead();
}

void BattlePlayerController::moveLeftAnimation() {
    BattleActorOwner* owner = battle();
    // The menu opens only if none is shown yet and the HP gauge doesn't count the member as dead.
    if (owner && !owner->isMemberMenuShown() && !hpGauge->isDead()) {
        owner->menuShownAnimation(member);
    }
}

void BattlePlayerController::damageAnimationDone() {
    if (BattleActorOwner* owner = battle()) {
        owner->attackDone(true, member);
    }
}

// Moves to a point worked out from the stored home, not from the present position, so repeated
// calls don't add up and moveBackAnimation() returns exactly.
void BattlePlayerController::moveFrontAnimation() {
    runAction(engine::MoveTo::create(kStepTime, basePosition + engine::Vec2(0.0f, kStepHeight)));
}

void BattlePlayerController::moveBackAnimation() {
    runAction(engine::MoveTo::create(kStepTime, basePosition));
}

// The HP stays unchanged until damageParticleAnimationDone() applies the stored amount. There is
// one slot for it, so the amount of the latest start is what lands; the two cures work the same
// way with slots of their own.
void BattlePlayerController::startDamageAnimation(double amount) {
    pendingDamage = amount;
    hitEffect->startPartcile();
}

void BattlePlayerController::startCureAnimation(double amount) {
    pendingCure = amount;
    cureEffect->startPartcile();
}

void BattlePlayerController::startCureMPAnimation(double amount) {
    pendingCureMP = amount;
    cureMPEffect->startPartcile();
}

void BattlePlayerController::damageParticleAnimationDone() {
    damage(pendingDamage);
}

void BattlePlayerController::cureParticleAnimationDone() {
    cure(pendingCure);
}

void BattlePlayerController::cureMPParticleAnimationDone() {
    cureMP(pendingCureMP);
}

void BattlePlayerController::showHP(bool animated) {
    const double hp = static_cast<double>(record.getHP());
    if (animated) {
        hpGauge->setValueWithAction(hp, kGaugeTime);
    } else {
        hpGauge->setValue(hp);
    }
    hpGauge->checkLabelColor();
}

void BattlePlayerController::setSP(uint64_t sp) {
    // The cap is applied in 64 bits before the value is narrowed, so a huge sum can't wrap to a
    // small one.
    record.setMP(static_cast<uint32_t>(std::min<uint64_t>(sp, record.getMaxMP())));
    spGauge->setValueWithAction(record.getMP(), kGaugeTime);
}

// The order matters: the record first, then the gauge from the record, then the body's shake,
// which needs to know whether this hit was fatal.
void BattlePlayerController::damage(double amount) {
    const uint64_t hit = HitNumber::amountOf(amount);
    const uint64_t hp = record.getHP();
    // HP is unsigned, so it is compared before subtracting: 30 HP and a hit of 50 give 0 instead
    // of wrapping round.
    record.setHP(hp > hit ? hp - hit : 0);
    // The record's dead flag is the gauge's from before this hit.
    record.setDead(hpGauge->isDead());
    showHP(true);
    // Asked again now that the gauge has been given the new HP; the flag stored above is older
    // than this hit.
    const bool dead = hpGauge->isDead();
    if (body) {
        // A hit is passed to the body as a negative number, a cure as a positive one.
        body->damage(-static_cast<float>(hit), dead);
    } else {
        // Without a body the hit still ends when its shake would.
        runAction(engine::Sequence::create(engine::DelayTime::create(BattlePlayerSprite::kShakeTime),
                                           engine::CallFunc::create([this] { damageAnimationDone(); }), nullptr));
    }

    if (record.getHP() > 0) {
        // The damage taken charges the special.
        const uint64_t sp = sumUpTo(record.getMP(), hit, UINT64_MAX);
        // The button is judged by the uncapped sum and setSP() does the capping: 30 SP and a hit
        // of 25 with a maximum of 50 give 55, so the button goes on and 50 is stored.
        setSPButtonEnabled(sp >= record.getMaxMP());
        setSP(sp);
    } else {
        // A member at 0 HP loses its charge and its special.
        setSP(0);
        setSPButtonEnabled(false);
    }
    HitNumber::show(this, hit, engine::Color3B::RED, kNumberScale, hitNumberAt, nullptr, nullptr);
}

void BattlePlayerController::cure(double amount) {
    const uint64_t heal = HitNumber::amountOf(amount);
    // HP stops at the maximum, but the number shows the full heal: 80 of 100 HP cured by 50 ends
    // at 100 and pops 50.
    record.setHP(sumUpTo(record.getHP(), heal, record.getMaxHP()));
    showHP(true);
    if (body) {
        body->cure(static_cast<float>(heal), voice);
    }
    HitNumber::show(this, heal, engine::Color3B::GREEN, kNumberScale, cureNumberAt, nullptr, [this] {
        // The owner is looked up when the number is through, not when the cure starts, so a member
        // without an owner by then reports nothing.
        if (BattleActorOwner* owner = battle()) {
            owner->cureAnimationDone(member);
        }
    });
}

void BattlePlayerController::cureMP(double amount) {
    const uint64_t charge = HitNumber::amountOf(amount);
    const uint64_t sp = sumUpTo(record.getMP(), charge, UINT64_MAX);
    // The same charging as in damage(), and the owner gets the same report as for an HP cure.
    setSPButtonEnabled(sp >= record.getMaxMP());
    setSP(sp);
    if (body) {
        body->cure(static_cast<float>(charge), voice);
    }
    HitNumber::show(this, charge, engine::Color3B::YELLOW, kNumberScale, cureNumberAt, nullptr, [this] {
        if (BattleActorOwner* owner = battle()) {
            owner->cureAnimationDone(member);
        }
    });
}

// sp is the new level, not an amount to take away. The record stores it capped at the maximum, and
// the special button keeps its state.
void BattlePlayerController::attackMP(double sp) {
    spGauge->setValueWithAction(sp, kGaugeTime);
    record.setMP(static_cast<uint32_t>(std::min<uint64_t>(HitNumber::amountOf(sp), record.getMaxMP())));
}

void BattlePlayerController::setLabelScale(float scale) {
    hpGauge->setLabelScale(scale);
    spGauge->setLabelScale(scale);
}

void BattlePlayerController::addTouch() {
    if (body) {
        body->addTouch();
    }
}

void BattlePlayerController::removeTouch() {
    if (body) {
        body->removeTouch();
    }
}

void BattlePlayerController::specialTapped() {
    if (spButton) {
        // The button is shut before the owner hears of the tap, so a second tap can't ask for
        // another cut-in. setSPButtonEnabled() opens it again.
        spButton->removeTouch();
        spButton->setDisableColor();
    }
    if (BattleActorOwner* owner = battle()) {
        owner->cutinTapped(member);
    }
}

void BattlePlayerController::movieTapped(engine::Ref*) {
    if (BattleActorOwner* owner = battle()) {
        owner->movieTapped(member);
    }
}

void BattlePlayerController::writeCharaParam() {
    record.writeCharaParams();
}

// Called before the member leaves the scene. It stops the actions and callbacks of the member and
// its parts, and the optional parts are tested for null.
void BattlePlayerController::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (body) {
        body->end();
    }
    for (BattleItemButton* button : {itemButton, spButton}) {
        if (button) {
            button->end();
        }
    }
    if (back) {
        back->end();
    }
    // An effect or a number still playing would report into a scene that is leaving.
    for (BattleParticle* effect : {hitEffect, cureEffect, cureMPEffect}) {
        // The effect's finish is the last step of the sequence on its node, so stopping that
        // sequence also cancels the report.
        effect->stopAllActions();
    }
    // The numbers carry the callbacks that tell the owner a cure is done, so they are stopped as
    // well.
    HitNumber::stopAll(this);
}
