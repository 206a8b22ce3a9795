// The battle result's panels and the members' status cards and pages.

#include "BattleFixture.h"

#include "core/NumberLabel.h"
#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/BattleResultStatus.h"
#include "rpg/ParamInfo.h"
#include "rpg/RPGStatusDetail.h"
#include "rpg/RPGStatusSprite.h"
#include "story/RPGStoryCharaSprite.h"

namespace battletest {
namespace {

// Puts every panel, card or page under a fresh FakeStatus layer, so that actions run when a test
// advances time. The static helpers build member records, and the label helpers find children by
// type or by shown text, which lets a test reach labels that have no getter.
class StatusCardsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        owner = runOwner<rpgwidget::FakeStatus>();
    }
    // A member's record as loaded, at `level` of the five.
    static ParamInfo loaded(uint32_t level) {
        // The record goes through the save data of member 0, so each call overwrites the one
        // before it. The returned ParamInfo is a separate object, and records from earlier calls
        // keep their numbers.
        Member m;
        m.level = level;
        saveMember(0, m);
        ParamInfo r;
        r.initCharaParams(0);
        return r;
    }
    // Loaded at `level`, with numbers of its own.
    static ParamInfo memberRecord(uint32_t level) {
        // Loading comes first because the setters below replace only part of the record. The
        // maximum of MP is not set here, so the "/100" that the card test expects at level 2 comes
        // from the loaded data.
        ParamInfo r = loaded(level);
        r.setHP(57);
        r.setMaxHP(120);
        r.setMP(40);
        r.setAttack(21);
        r.setDefence(13);
        r.setLuck(4);
        r.setSpeed(9);
        r.setExp(1234);
        r.setNextExp(2000);
        return r;
    }
    static std::vector<const NumberLabel*> labels(const engine::Node* node) {
        std::vector<const NumberLabel*> found;
        // Looks at direct children only; a label nested deeper is not found, and children of other
        // types are skipped.
        for (const engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<const NumberLabel*>(child)) {
                found.push_back(label);
            }
        }
        return found;
    }
    const NumberLabel* labelShowing(const engine::Node* node, const std::string& text) const {
        // Gives the first match in child order, or null when no label shows the text. Two labels
        // with equal text cannot be told apart this way, so tests pick distinct values such as
        // "+4" and "+2".
        for (const NumberLabel* label : labels(node)) {
            if (textOf(label) == text) {
                return label;
            }
        }
        return nullptr;
    }
    rpgwidget::FakeStatus* owner = nullptr;
};

TEST_F(StatusCardsTest, AMemberPanelSlidesInThenFadesItsRowsInAndHidesNxtAtTheTop) {
    BattleResultStatus* panel = BattleResultStatus::create(1, 0);
    ASSERT_NE(panel, nullptr);
    // Starts left of the layer's origin with a fractional height. The slide is expected to end at
    // exactly y 260, not 260.7.
    panel->setPosition(-160, 260.7f);
    owner->addChild(panel);
    EXPECT_EQ(panel->getScale(), 0.5f);
    EXPECT_EQ(panel->getBody()->getScale(), 0.5f);
    EXPECT_EQ(panel->getBody()->getLocalZOrder(), 1);
    EXPECT_EQ(panel->getBack()->getColor(), BattlePlayerBack::brightColour(1));
    EXPECT_EQ(panel->getBack()->getLocalZOrder(), -5);
    // The body is 160 x 200: rows from y 30, 40 apart; values right-aligned at 80 + 110.
    const struct {
        const char* caption;
        float y;
    } rows[] = {{"Lv:", 30}, {"Exp:", -10}, {"Nxt:", -50}};
    for (const auto& row : rows) {
        const NumberLabel* caption = labelShowing(panel, row.caption);
        ASSERT_NE(caption, nullptr) << row.caption;
        // The offset depends on the caption's width: a caption 50 wide would sit at 55 + 22 = 77.
        // The const_cast is there only to call getRealWidth, which the const pointer does not
        // allow.
        EXPECT_FLOAT_EQ(caption->getPositionX(), 55 + const_cast<NumberLabel*>(caption)->getRealWidth() * 0.44f);
        EXPECT_EQ(caption->getPositionY(), row.y);
        EXPECT_EQ(caption->getOpacity(), 0);
    }
    EXPECT_EQ(panel->getLevelValue()->getPosition(), engine::Vec2(190, 30));
    EXPECT_EQ(panel->getNextValue()->getPosition(), engine::Vec2(190, -50));

    panel->setInfo(loaded(2));
    EXPECT_EQ(textOf(panel->getLevelValue()), "2");
    EXPECT_EQ(textOf(panel->getNextValue()), "90");
    EXPECT_TRUE(shown(panel->getNextCaption()));
    // Level 5 is loaded last on purpose: the animation below then runs with the next-threshold
    // labels hidden.
    panel->setInfo(loaded(5));
    EXPECT_FALSE(shown(panel->getNextCaption())) << "the top level has no next threshold";
    EXPECT_FALSE(shown(panel->getNextValue()));

    panel->startAnimation();
    // Stops just after the slide ends. The fade has barely begun by then, so the opacity may be a
    // little above 0 but must stay under 20 of 255; a fade that ran along with the slide would
    // fail here.
    advance(BattleResultStatus::kSlideTime + 0.02);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(30, 260));
    EXPECT_LT(panel->getLevelValue()->getOpacity(), 20);
    // Together with the 0.02 already spent, this passes the end of the fade. The loop walks all
    // the panel's labels, hidden ones included, so opacity has to change independently of
    // visibility.
    advance(BattleResultStatus::kFadeTime);
    for (const NumberLabel* label : labels(panel)) {
        EXPECT_EQ(label->getOpacity(), 255);
    }
    panel->setLabelOpacity(100);
    EXPECT_EQ(panel->getExpValue()->getOpacity(), 100);
}

TEST_F(StatusCardsTest, TheCoinAndExperiencePanelsSlideToEightyAndFadeIn) {
    BattleResultStatus* coins = BattleResultStatus::create();
    BattleResultStatus* exp = BattleResultStatus::createExp();
    // The two panels start at different heights; the slide must change x alone, from -160 to 80,
    // and leave y at 70 and 120.
    coins->setPosition(-160, 70);
    exp->setPosition(-160, 120);
    owner->addChild(coins);
    owner->addChild(exp);
    EXPECT_EQ(textOf(coins->getCaption()), "Coin:");
    EXPECT_EQ(textOf(exp->getCaption()), "Exp:");
    EXPECT_EQ(coins->getCaption()->getPosition(), engine::Vec2(-50, 15));
    EXPECT_EQ(coins->getValue()->getPosition(), engine::Vec2(60, -10));
    // Only the coin panel has an icon. The experience panel returns null below, so code that
    // handles both kinds has to check before using it.
    ASSERT_NE(coins->getCoinIcon(), nullptr);
    EXPECT_EQ(coins->getCoinIcon()->getPosition(), engine::Vec2(100, -5));
    EXPECT_EQ(coins->getCoinIcon()->getScale(), 0.2f);
    EXPECT_EQ(exp->getCoinIcon(), nullptr);
    EXPECT_EQ(coins->getCoinIcon()->getOpacity(), 0);

    coins->startAnimationForCoin();
    exp->startAnimationForExp();
    advance(BattleResultStatus::kSlideTime + BattleResultStatus::kFadeTime + 0.05);
    EXPECT_EQ(coins->getPosition(), engine::Vec2(80, 70));
    EXPECT_EQ(exp->getPosition(), engine::Vec2(80, 120));
    // The casts give the list one element type; without them the loop could not deduce it from
    // labels and a sprite.
    for (const engine::Node* node : {static_cast<engine::Node*>(coins->getValue()),
                                     static_cast<engine::Node*>(coins->getCaption()),
                                     static_cast<engine::Node*>(coins->getCoinIcon()),
                                     static_cast<engine::Node*>(exp->getValue())}) {
        EXPECT_EQ(node->getOpacity(), 255);
    }
    coins->setCoinOpacity(0);
    EXPECT_EQ(coins->getCoinIcon()->getOpacity(), 0);
}

TEST_F(StatusCardsTest, TheCardShowsHPAndSPOverTheirMaximaAndHidesTheNextThresholdAtTheTop) {
    RPGStatusSprite* card = RPGStatusSprite::create();
    ASSERT_NE(card, nullptr);
    owner->addChild(card);
    card->setParamInfo(memberRecord(2));
    // Covers the formatting as well as the wiring: HP and SP are shown as value over maximum, SP
    // comes from the record's MP, and 1234 gains a thousands comma.
    const struct {
        const NumberLabel* label;
        const char* text;
    } values[] = {{card->getLevelValue(), "2"},    {card->getHPValue(), "57/120"},  {card->getSPValue(), "40/100"},
                  {card->getAttackValue(), "21"},  {card->getDefenceValue(), "13"}, {card->getLuckValue(), "4"},
                  {card->getSpeedValue(), "9"},    {card->getExpValue(), "1,234"},  {card->getNextValue(), "2,000"}};
    for (const auto& v : values) {
        EXPECT_EQ(textOf(v.label), v.text);
    }
    // The card is 400 x 600: rows from c = 535, values right-aligned at d = 365.
    EXPECT_EQ(card->getLevelValue()->getPosition(), engine::Vec2(345, 480));
    // Heights are counted down from c: 430 is 535 - 105, and the speed row at 220 is 535 - 315.
    EXPECT_EQ(card->getHPValue()->getPosition(), engine::Vec2(365, 430));
    EXPECT_EQ(card->getSpeedValue()->getPosition(), engine::Vec2(365, 220));
    EXPECT_EQ(card->getExpCaption()->getPosition(), engine::Vec2(115, 170));
    EXPECT_EQ(card->getExpValue()->getPosition(), engine::Vec2(365, 130));
    EXPECT_EQ(card->getNextValue()->getPosition(), engine::Vec2(365, 50));
    EXPECT_TRUE(shown(card->getNextValue()));

    ParamInfo top = loaded(5);
    card->setParamInfo(top);
    EXPECT_FALSE(shown(card->getNextValue()));
    // The record at the top level hides the next threshold by itself; this call must also hide the
    // experience value and its caption.
    card->setNextUIVisible(false);
    for (const NumberLabel* label : {card->getExpValue(), card->getNextValue(), card->getExpCaption(),
                                     card->getNextCaption()}) {
        EXPECT_FALSE(shown(label));
    }

    // Setting a second name has to replace the first plate, not lie over it. Plates are counted by
    // tag before one is fetched, since getChildByTag returns a single child and would not reveal a
    // duplicate.
    card->setNameSprite(1);
    card->setNameSprite(2);
    int plates = 0;
    for (const engine::Node* child : card->getChildren()) {
        plates += child->getTag() == RPGStatusSprite::kNameTag;
    }
    EXPECT_EQ(plates, 1);
    const engine::Node* plate = card->getChildByTag(RPGStatusSprite::kNameTag);
    EXPECT_TRUE(showsFrame(plate, "font_name002"));
    // Centred on the 400 wide card, 400 / 2 = 200, at the height c = 535.
    EXPECT_EQ(plate->getPosition(), engine::Vec2(200, 535));
    EXPECT_EQ(plate->getScale(), 0.7f);
}

TEST_F(StatusCardsTest, ALevelUpOfAttackAndSpeedShowsTwoJumpingArrowsAndGains) {
    RPGStatusSprite* card = RPGStatusSprite::create();
    owner->addChild(card);
    ParamInfo before = memberRecord(1);
    ParamInfo after = before;
    after.setAttack(before.getAttack() + 4);
    after.setSpeed(before.getSpeed() + 2);
    // Luck drops from 4 to 3, so the test also proves that a loss gets neither an arrow nor a
    // label.
    after.setLuck(before.getLuck() - 1);
    ParamInfo gains;
    gains.diff(before, after);
    const size_t children = card->getChildrenCount();
    card->setLevelUpUI(gains);
    // Two raised values with one arrow and one gain label each make 4 new children. Comparing with
    // the count taken beforehand keeps the check independent of how many children the card starts
    // with.
    ASSERT_EQ(card->getChildrenCount(), children + 4);
    std::vector<const engine::Node*> arrows;
    for (const engine::Node* child : card->getChildren()) {
        if (showsFrame(child, "rpg_up")) {
            arrows.push_back(child);
        }
    }
    ASSERT_EQ(arrows.size(), 2u);
    // Arrows are collected in child order, so attack at y 340 has to be added before speed at y
    // 220.
    EXPECT_EQ(arrows[0]->getPosition(), engine::Vec2(15, 340));
    EXPECT_EQ(arrows[1]->getPosition(), engine::Vec2(15, 220));
    EXPECT_EQ(arrows[0]->getScale(), 0.2f);
    const NumberLabel* attack = labelShowing(card, "+4");
    const NumberLabel* speed = labelShowing(card, "+2");
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(attack->getPositionY(), 340);
    EXPECT_EQ(speed->getPositionY(), 220);
    EXPECT_GT(attack->getPositionX(), 370);
    // The colour is read from the label's first child, not from the label itself, so the label
    // must have built at least one child.
    EXPECT_EQ(attack->getChildren().front()->getColor(), engine::Color3B::RED);
    EXPECT_FALSE(shown(card->getExpValue()));
    // They jump in place, twice a second, 10 high.
    advance(0.25);
    // One jump takes 0.5 s and peaks halfway, near 340 + 10 = 350. The test asks only for more
    // than 345, which leaves room for frame steps; the next 0.25 s bring the arrow back down to
    // 340.
    EXPECT_GT(arrows[0]->getPositionY(), 340.0f + 5.0f);
    advance(0.25);
    EXPECT_NEAR(arrows[0]->getPositionY(), 340.0f, 0.5f);
    EXPECT_GT(speed->getNumberOfRunningActions(), 0u);
}

TEST_F(StatusCardsTest, APageHoldsTheMembersPictureAndItsCard) {
    RPGStatusDetail* page = RPGStatusDetail::create(2);
    ASSERT_NE(page, nullptr);
    owner->addChild(page);
    EXPECT_EQ(page->getUnique(), 2);
    RPGStoryCharaSprite* picture = page->getPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getUnique(), 2);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(picture->getPosition(), engine::Vec2(-80, 0));
    EXPECT_EQ(picture->getLocalZOrder(), 2);
    RPGStatusSprite* card = page->getCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    // Anchored at the middle of its left edge and drawn at half size, the 400 x 600 card covers x
    // -310 to -110 and y 100 to 400. Its order of 3 puts it in front of the picture at 2.
    EXPECT_EQ(card->getPosition(), engine::Vec2(-310, 250));
    EXPECT_EQ(card->getScale(), 0.5f);
    EXPECT_EQ(card->getLocalZOrder(), 3);
    EXPECT_TRUE(showsFrame(card->getChildByTag(RPGStatusSprite::kNameTag), "font_name002"));
    // Under no story layer its moves run without a notice.
    picture->startLeftSideAnimation();
    picture->changeFaceWithFade(0);
    advance(0.5);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 320 * 0.2f);
}

TEST_F(StatusCardsTest, WithoutTheirFramesTheCardIsMissingAndThePagesStillCome) {
    // Without its frame the card's create returns null, while the page is still built and reports
    // a null card. Users of getCard must therefore be ready for null.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(RPGStatusSprite::kFrame);
    EXPECT_EQ(RPGStatusSprite::create(), nullptr);
    RPGStatusDetail* page = RPGStatusDetail::create(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCard(), nullptr);
}

} // namespace
} // namespace battletest
