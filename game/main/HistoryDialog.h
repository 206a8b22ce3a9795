#pragma once
// The album's dialog for one page: the chapter's title, its picture and description, a watch
// button that plays the chapter again and a close button. Built once by the album and parked
// while closed (core/ModalDialog.h).

#include "core/ModalDialog.h"

#include <new>
#include <string>

namespace engine {
class Label;
class Menu;
class Ref;
} // namespace engine
class HistoryTitleSprite;

// What the dialog calls on the scene that holds it (the album).
class HistoryDialogOwner {
public:
    virtual ~HistoryDialogOwner() = default;
    // The watch button: play the chapter of the page shown.
    virtual void buyTapped() = 0;
};

class HistoryDialog : public ModalDialog {
public:
    static constexpr const char* kFrame = "hist_dialog";
    static constexpr const char* kFont = "novel.fnt";
    static constexpr int kPictureTag = 100;

    // Null when the sheet lacks "hist_dialog".
    CREATE_FUNC(HistoryDialog);
    bool init() override;
    bool setInit();

    // The title glyphs' text ("D%dW" / "E%d"), the chapter picture's frame, and the description,
    // whose commas break its lines.
    void updateLabel(const std::string& title, const std::string& pictureFrame, const std::string& description);
    void showDialog();
    void closeDialog();
    void closeTapped(engine::Ref* sender);
    void buyTapped(engine::Ref* sender);
    void end();

    HistoryTitleSprite* getTitle() const { return title; }
    engine::Label* getDescription() const { return description; }
    engine::Menu* getWatchMenu() const { return watchMenu; }
    engine::Menu* getCloseMenu() const { return closeMenu; }

private:
    HistoryDialog() = default;

    HistoryTitleSprite* title = nullptr;
    engine::Label* description = nullptr;
    engine::Menu* watchMenu = nullptr;
    engine::Menu* closeMenu = nullptr;
};
