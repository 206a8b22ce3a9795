#pragma once
// The result of a fever: dogs caught (with a mark for a new best), their pay, the visit's bonus
// factor and the total paid, which showDialog adds to the coins. Share buttons post the dialog
// alone as a picture; the close button asks the scene to close it.
//
// The scene multiplies each fever catch by the bonus factor before adding it to the sum, and
// the total multiplies the sum by it again: in a bonus visit a fever dog pays four times its
// bounty.

#include "core/ModalDialog.h"
#include "core/ScreenShare.h"

#include <cstdint>
#include <string>

class NumberLabel;
namespace engine {
class Ref;
}

// What the result dialog calls on the scene that holds it (the work scene).
class WorkResultDialogOwner {
public:
    virtual ~WorkResultDialogOwner() = default;
    virtual void resultCloseTapped() = 0;
};

class WorkResultDialog : public ModalDialog {
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 350.0f;
    static const engine::Color3B kPanelTint;
    // The new-best mark jumps this high, three times a second.
    static constexpr float kJumpHeight = 5.0f;
    static constexpr int kJumpsPerSecond = 3;

    CREATE_FUNC(WorkResultDialog);
    bool init() override;
    void setInit();

    // Shows the catches and their pay and pays it (unless animating).
    void showDialog(int count, uint64_t sum);
    // Zooms out and parks (unless animating).
    void closeDialog();
    // The new-best mark hidden and back on its row.
    void initNewLabel();
    // A right-aligned label of `text` at (x, y), added to the dialog.
    NumberLabel* getNumberLabel(float scale, int x, int y, const std::string& text);
    void end();

    virtual int getBonus() const { return bonus; }
    virtual void setBonus(int factor) { bonus = factor; }

    void backTapped(engine::Ref* sender);
    void twitterTapped(engine::Ref* sender);
    void facebookTapped(engine::Ref* sender);
    void lineTapped(engine::Ref* sender);
    void reviewTapped(engine::Ref* sender);

    bool isCloseRequested() const { return closeRequested; }
    int getShownCount() const { return shownCount; }
    NumberLabel* getCatchLabel() const { return catchLabel; }
    NumberLabel* getSumLabel() const { return sumLabel; }
    NumberLabel* getBonusLabel() const { return bonusLabel; }
    NumberLabel* getTotalLabel() const { return totalLabel; }
    // Null when the sheet lacks it.
    engine::Sprite* getNewMark() const { return newMark; }

private:
    WorkResultDialog() = default;

    void addCaptions();
    void addButtons();
    void share(ScreenShare::Post post);
    WorkResultDialogOwner* owner() const;

    NumberLabel* catchLabel = nullptr;
    NumberLabel* sumLabel = nullptr;
    NumberLabel* bonusLabel = nullptr;
    NumberLabel* totalLabel = nullptr;
    engine::Sprite* newMark = nullptr;
    bool closeRequested = false;
    int shownCount = 0;
    int newRecordY = 0;
    int bonus = 1;
};
