// The collection's lists on their own, under a stand-in for the collection: what a row shows,
// what the header counts, what a tap hands up, and a reused row; the header's fraction.

#include "MainSceneFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "main/CompCatSprite.h"
#include "main/CompNumberSprite.h"
#include "main/CompTableSprite.h"
#include "main/TimerNumberSprite.h"

#include <cstdio>

namespace {

std::string numbered(const char* pattern, int n) {
    char text[40];
    std::snprintf(text, sizeof(text), pattern, n);
    return text;
}

// Records what the lists call on the collection.
class FakeCollection : public engine::Layer, public CompTableOwner {
public:
    // Gives the class its static create(), which SetUp() uses. The constructor is private, so a
    // collection cannot be made on the stack or left without its init step.
    CREATE_FUNC(FakeCollection);

    // One dog row's tap with all its arguments. The texts are held as strings of their own,
    // because the references passed to itemTapped() need not outlive the call.
    struct Tap {
        int kind;
        int index;
        std::string name;
        std::string valueText;
        std::string description;
        bool silhouette;
    };
    void itemTapped(int kind, int index, const std::string& name, const std::string& valueText,
                    const std::string& description, bool silhouette) override {
        taps.push_back({kind, index, name, valueText, description, silhouette});
    }
    void quesTapped(const std::string& text, const std::string& description) override {
        // Both texts go into one string with a bar between them, so one comparison checks the two
        // and their order: "1502|about,2".
        phrases.push_back(text + "|" + description);
    }

    std::vector<Tap> taps;
    std::vector<std::string> phrases;

private:
    FakeCollection() = default;
};

const std::string kUnknown = CompTableSprite::kUnknown;

class CompListTest : public MainSceneFixture {
protected:
    // Digit and slash differ in width, so a position worked out with the wrong one of the two
    // cannot come out right by chance.
    static constexpr float kDigitWidth = 30;
    static constexpr float kSlashWidth = 20;

    void SetUp() override {
        MainSceneFixture::SetUp();
        std::vector<Frame> frames = {{"work_back_white", 100, 100}, {"shop_info00", 320, 40},
                                     {"shop_info02", 320, 40},      {"font_compratio", 160, 40},
                                     {"scrollbar_vertical", 10, 20}, {"wnumber_slash", kSlashWidth, 44}};
        for (int d = 0; d <= 9; ++d) {
            frames.push_back({TimerNumberSprite::frameName(d, true), kDigitWidth, 44});
        }
        // Each dog a size of its own, to tell the pictures apart.
        for (int kind = 1; kind <= 15; ++kind) {
            frames.push_back({CompCatSprite::frameName(kind), 100.0f + kind, 80});
        }
        addFrames(frames);
        writeFont(CompTableSprite::kFont);
        // A scene has to be running before the owner can be added to it through the director. The
        // scene then keeps the owner, and the owner keeps the lists added to it.
        runScene(engine::Scene::create());
        owner = FakeCollection::create();
        engine::Director::getInstance()->getRunningScene()->addChild(owner);
    }

    // A list file of `last` + 1 entries: "exp"/"value"/"display" of i are "name i", the
    // bounty 1500 + i and "about,i".
    void writeList(const char* file, int last) {
        // The last index goes into "maxCount", so a call with 11 makes twelve rows. The value is a
        // number in both kinds of list, which is why a phrase reads "1500" in these tests.
        engine::ValueMap data = {{"maxCount", last}};
        for (int i = 0; i <= last; ++i) {
            data[numbered("exp%03d", i)] = numbered("name %d", i);
            data[numbered("value%03d", i)] = 1500 + i;
            data[numbered("display%03d", i)] = numbered("about,%d", i);
        }
        writePackageFile(file, data);
    }
    CompTableSprite* list(int kind) {
        CompTableSprite* made = CompTableSprite::create(kind);
        if (made) {
            made->setPosition(160, 240);
            // Being the owner's child is the one link this fixture makes between a list and the
            // collection. A list that is not added here has nobody to hand its taps to.
            owner->addChild(made);
        }
        return made;
    }
    static engine::Label* labelOf(CompTableSprite* list, int row) {
        // Gives null both for a row out of sight and for a cell without a label. Tests that scroll
        // have to check for it before they use the result.
        engine::TableViewCell* cell = list->getTable()->cellAtIndex(row);
        return cell ? cell->getChildByTag<engine::Label*>(CompTableSprite::kLabelTag) : nullptr;
    }
    static CompCatSprite* dogOf(CompTableSprite* list, int row) {
        engine::TableViewCell* cell = list->getTable()->cellAtIndex(row);
        return cell ? cell->getChildByTag<CompCatSprite*>(CompTableSprite::kPictureTag) : nullptr;
    }
    void tapRow(CompTableSprite* list, int row) {
        engine::TableViewCell* cell = list->getTable()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        // Calls the list's touch handler directly, without a touch or a position. This checks what
        // the list hands up, apart from whether a finger would reach the row.
        list->tableCellTouched(list->getTable(), cell);
    }

    // Not owned here: the running scene holds it as a child, so the pointer is good for as long as
    // that scene is.
    FakeCollection* owner = nullptr;
};

TEST_F(CompListTest, TheHeaderCountsFlagsOfOneAndDrawsNoLeadingZero) {
    writeList("shop_word.plist", 11);
    for (int i : {0, 4, 10}) {
        FileController::setWord(i, 1);
    }
    // The flag 2 separates two questions. The header counts flags equal to 1, here rows 0, 4 and
    // 10, while a row counts as collected for display with the 2 as well.
    FileController::setWord(7, 2);
    CompTableSprite* phrases = list(CompTableSprite::kPhrases);
    ASSERT_NE(phrases, nullptr);
    EXPECT_EQ(phrases->getRowCount(), 12);
    EXPECT_EQ(phrases->getCountedEntries(), 3) << "the 2 is not counted";
    CompNumberSprite* ratio = phrases->getRatio();
    ASSERT_NE(ratio, nullptr);
    // The numerator is 3, so its tens digit is hidden and no "03" appears. The denominator 12
    // shows both digits.
    EXPECT_FALSE(ratio->getNumeratorTens()->isVisible());
    EXPECT_EQ(ratio->getNumeratorOnes()->getDigit(), 3);
    EXPECT_TRUE(ratio->getDenominatorTens()->isVisible());
    EXPECT_EQ(ratio->getDenominatorTens()->getDigit(), 1);
    EXPECT_EQ(ratio->getDenominatorOnes()->getDigit(), 2);
    // From the right: 2 at the origin, 1, the slash, 3.
    EXPECT_EQ(ratio->getDenominatorOnes()->getPositionX(), 0);
    EXPECT_EQ(ratio->getDenominatorTens()->getPositionX(), -kDigitWidth);
    // Neighbours sit half of each width apart. From the 1 at -30 the slash is (30 + 20) / 2 = 25
    // further left, at -55, and the 3 is another 25 on, at -80, which is the -2 * 30 - 20 below.
    EXPECT_EQ(ratio->getSlash()->getPositionX(), -kDigitWidth - (kDigitWidth + kSlashWidth) / 2);
    EXPECT_EQ(ratio->getNumeratorOnes()->getPositionX(), -2 * kDigitWidth - kSlashWidth);
    EXPECT_EQ(ratio->getNumeratorOnes()->getUnique(), 1) << "white digits";

    // A flag other than 1 shows the entry all the same.
    EXPECT_EQ(labelOf(phrases, 0)->getString(), "1500");
    EXPECT_EQ(labelOf(phrases, 1)->getString(), kUnknown);
    EXPECT_TRUE(phrases->isCollected(7));
    // The same sprite takes a new fraction and both tens digits change over: 12 shows the one
    // hidden before, and 7 hides the one shown.
    ratio->setNumber(12, 7);
    EXPECT_TRUE(ratio->getNumeratorTens()->isVisible());
    EXPECT_FALSE(ratio->getDenominatorTens()->isVisible());
}

TEST_F(CompListTest, RowsPastTheSaveFilesFlagsReadAsNotCollected) {
    writeList("shop_word.plist", 72);
    // The file has 73 rows, more than the save file has flags. Index 70 can still be stored and
    // read back; 71 and 72 lie past the flags and must read as not collected, and neither may add
    // to the header's count.
    FileController::setWord(70, 1);
    CompTableSprite* phrases = list(CompTableSprite::kPhrases);
    EXPECT_EQ(phrases->getRowCount(), 73);
    EXPECT_TRUE(phrases->isCollected(70));
    EXPECT_FALSE(phrases->isCollected(71));
    EXPECT_FALSE(phrases->isCollected(72));
    EXPECT_EQ(phrases->getCountedEntries(), 1);
}

TEST_F(CompListTest, TheListsReadTheirLanguagesFilesAndAMissingEntryIsEmpty) {
    // The phrase file has no "value001" and no "display000". Language number 1 selects the files
    // ending in "_en", so the language is set before any list is made.
    writePackageFile("shop_word_en.plist", {{"maxCount", 1}, {"value000", "Hello"}, {"exp000", "x"}});
    writeList("shop_dog_en.plist", 14);
    GameSettings::sharedSettings()->setLanguageNumber(1);
    FileController::setWord(0, 1);
    // Row 1 has to be collected for the check on its text. Otherwise it would show the question
    // marks, and an absent entry could not be told from an uncollected one.
    FileController::setWord(1, 1);
    CompTableSprite* phrases = list(CompTableSprite::kPhrases);
    EXPECT_EQ(phrases->getRowCount(), 2);
    EXPECT_EQ(labelOf(phrases, 0)->getString(), "Hello");
    EXPECT_EQ(labelOf(phrases, 1)->getString(), "") << "no value001";
    EXPECT_EQ(phrases->getDisplay(0), "");
    EXPECT_EQ(list(CompTableSprite::kDogs)->getRowCount(), 15);
}

TEST_F(CompListTest, APhraseRowHandsUpItsTextOrQuestionMarks) {
    writeList("shop_word.plist", 3);
    FileController::setWord(2, 1);
    CompTableSprite* phrases = list(CompTableSprite::kPhrases);
    tapRow(phrases, 2);
    tapRow(phrases, 1);
    // The collected row hands up its value, 1502, with the comma of its description left in place.
    // For an uncollected row both texts are replaced, so the description does not give the phrase
    // away.
    EXPECT_EQ(owner->phrases, (std::vector<std::string>{"1502|about,2", kUnknown + "|" + kUnknown}));
    EXPECT_TRUE(owner->taps.empty());
}

TEST_F(CompListTest, ADogRowHandsUpItsDetailsOrASilhouette) {
    writeList("shop_dog.plist", 14);
    FileController::setCat(1, 1);
    CompTableSprite* dogs = list(CompTableSprite::kDogs);
    EXPECT_EQ(dogs->getTable()->getPosition(), engine::Vec2(-160, -130));
    EXPECT_EQ(dogs->getTable()->getViewSize(), engine::Size(320, 240));
    EXPECT_EQ(labelOf(dogs, 0)->getString(), kUnknown);
    // A black tint multiplies every colour of the picture to black and leaves its transparency
    // alone, so the outline remains.
    EXPECT_EQ(dogOf(dogs, 0)->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(labelOf(dogs, 1)->getString(), "name 1");
    EXPECT_EQ(dogOf(dogs, 1)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(dogOf(dogs, 1)->getContentSize().width, 102) << "dog kind 2";

    tapRow(dogs, 1);
    tapRow(dogs, 0);
    ASSERT_EQ(owner->taps.size(), 2u);
    const FakeCollection::Tap& caught = owner->taps[0];
    EXPECT_EQ(caught.kind, 5);
    EXPECT_EQ(caught.index, 1);
    EXPECT_EQ(caught.name, "name 1");
    // The bounty is handed up as finished text: 1500 + 1 = 1501, with a comma for the thousands
    // and the '@' that stands for a sign glyph in the label. An uncaught dog gets an empty text
    // instead.
    EXPECT_EQ(caught.valueText, "@1,501");
    EXPECT_EQ(caught.description, "about\n1");
    EXPECT_FALSE(caught.silhouette);
    const FakeCollection::Tap& uncaught = owner->taps[1];
    EXPECT_EQ(uncaught.index, 0);
    EXPECT_EQ(uncaught.name, kUnknown);
    EXPECT_EQ(uncaught.valueText, "");
    EXPECT_EQ(uncaught.description, kUnknown);
    EXPECT_TRUE(uncaught.silhouette);
    EXPECT_TRUE(owner->phrases.empty());
}

TEST_F(CompListTest, AReusedRowTakesItsOwnPictureColourAndText) {
    writeList("shop_dog.plist", 14);
    FileController::setCat(0, 1);
    CompTableSprite* dogs = list(CompTableSprite::kDogs);
    engine::TableView* table = dogs->getTable();
    // The red serves as a mark. A cell that is used again without its label colour being set would
    // carry the red along to its new row.
    labelOf(dogs, 0)->setColor(engine::Color3B::RED);
    engine::TableViewCell* first = table->cellAtIndex(0);
    // Six rows down: the top rows' cells come back for the rows now in sight.
    table->setContentOffset(table->minContainerOffset() + engine::Vec2(0, 600));
    // The container moved by 600, six rows of 100, so row 0 is out of sight and has given up its
    // cell. The check matters because the search below starts at row 1.
    ASSERT_EQ(table->cellAtIndex(0), nullptr);
    int row = -1;
    for (int i = 1; i < dogs->getRowCount(); ++i) {
        // Keeps the row whose cell is the very object that row 0 had. If none has it the result
        // stays -1, and the assertion stops the test before it could check an unrelated cell.
        row = table->cellAtIndex(i) == first ? i : row;
    }
    ASSERT_GT(row, 0) << "the first row's cell is in use again";
    EXPECT_EQ(labelOf(dogs, row)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(labelOf(dogs, row)->getString(), kUnknown);
    EXPECT_EQ(dogOf(dogs, row)->getColor(), engine::Color3B::BLACK);
    // The picture must belong to the new row: kind row + 1, so a width of 100 + row + 1. The scale
    // is checked too, as changing the picture must not lose it.
    EXPECT_EQ(dogOf(dogs, row)->getContentSize().width, 100.0f + row + 1);
    EXPECT_EQ(dogOf(dogs, row)->getScale(), 0.36f);

    table->setContentOffset(table->minContainerOffset());
    // Back at the top, row 0 is filled from a used cell again, this time in the other direction:
    // from a silhouette with question marks to a caught dog.
    ASSERT_NE(dogOf(dogs, 0), nullptr);
    EXPECT_EQ(dogOf(dogs, 0)->getColor(), engine::Color3B::WHITE) << "caught: its own colour again";
    EXPECT_EQ(labelOf(dogs, 0)->getString(), "name 0");
}

} // namespace
