#pragma once
// The question dialog of question time. Stand-in (main/WidgetStandIn.h): showing it makes it
// visible at the window's centre with its bar running; closing hides it.

#include "main/WidgetStandIn.h"

#include <string>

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

class QuesDialog : public WidgetStandIn {
public:
    CREATE_FUNC(QuesDialog);

    void showDialog();
    void closeDialog();

private:
    QuesDialog() = default;
};
