#pragma once
// Question time: three phrases from the phrase list on three answer buttons, and a 30-step bar
// that runs out on the 31st second. A pick marks its phrase as learned (in the save file, at
// the tap) and, after the button blinks, hands the phrase's answer and the heroine's timeline
// to the home screen. Closing the dialog, or letting the bar run out, learns nothing; in the
// main tutorial either sends the tutorial into its retry dialogue.
//
// Learned phrases show in white, the others in green. A list of fewer than three phrases
// offers those there are; the other buttons are hidden.

#include "core/ModalDialog.h"

#include <array>
#include <string>

namespace engine {
class Label;
class MenuItemSprite;
class ProgressTimer;
class Ref;
} // namespace engine

// What the question dialog calls on the home screen.
class QuesDialogOwner {
public:
    virtual ~QuesDialogOwner() = default;
    // A phrase was picked: the heroine's answer and the timeline she plays with it.
    virtual void questionTapped(int index, const std::string& answer, const std::string& timeline) = 0;
    // Closed without a pick, or timed out.
    virtual void questionBackTapped() = 0;
    // The tutorial's bubble exercise failed: 1 timed out, 0 closed.
    virtual void tutorialBubbleRestart(int reason) = 0;
};

class QuesDialog : public ModalDialog {
public:
    static constexpr int kSteps = 30;
    static constexpr int kButtons = 3;
    // The picked button blinks this often over this long before the answer.
    static constexpr float kPickBlink = 1.2f;
    static constexpr int kPickBlinks = 3;
    static constexpr float kButtonScale = 0.9f;
    static constexpr float kButtonGap = 20.0f;
    static constexpr const char* kFont = "shop.fnt";
    // Every phrase's count and learned flag come from this file; texts from its language twin.
    static constexpr const char* kPhraseFile = "word";
    static constexpr const char* kPickEffect = "particle_coin.plist";

    // Null when the sheet lacks the dialog's frame.
    CREATE_FUNC(QuesDialog);
    bool init() override;
    void setInit();

    // At the window's centre with three fresh phrases; the bar runs once it has zoomed in.
    void showDialog();
    void closeDialog();
    void startTimer();
    void stopTimer();
    bool isTimerRunning() const;
    void timeTick(float dt);
    // Draws three phrases (fewer when the list is shorter) and fills the buttons.
    void updateLabel();
    void button1Tapped(engine::Ref* sender);
    void button2Tapped(engine::Ref* sender);
    void button3Tapped(engine::Ref* sender);
    void backTapped(engine::Ref* sender);
    void end();

    int getSecondsLeft() const { return secondsLeft; }
    // The bar's percentage; 0 when the sheet lacks it.
    float getBarPercent() const;
    engine::ProgressTimer* getBar() const { return bar; }
    // Phrase index on button 1 … 3 (index 0 … 2); −1 for a button without one.
    int getPhrase(int button) const { return phrases[button]; }
    engine::MenuItemSprite* getButton(int button) const { return buttons[button]; }
    engine::Label* getLabel(int button) const { return labels[button]; }
    bool isClosing() const { return closing; }

private:
    QuesDialog() = default;

    void buttonCommon(engine::Ref* sender, int index, int button);
    void addAnswerButtons();
    QuesDialogOwner* owner() const;

    int secondsLeft = kSteps;
    bool closing = false;
    engine::ProgressTimer* bar = nullptr;
    int lastPhrase = -1;
    std::array<engine::Label*, kButtons> labels{};
    std::array<engine::MenuItemSprite*, kButtons> buttons{};
    std::array<int, kButtons> phrases{-1, -1, -1};
    std::array<std::string, kButtons> answers;
    std::array<std::string, kButtons> timelines;
};
