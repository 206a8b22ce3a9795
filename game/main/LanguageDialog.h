#pragma once
// The title's language choice: a Japanese and an English bar, each with a check mark, a close
// button and OK. It pops up over the title without animation and takes every touch until it
// is closed; OK on the other language stores it and has the title start over.

#include "core/ModalDialog.h"

#include <new>

namespace engine {
class Menu;
class Ref;
class Sprite;
} // namespace engine

// What the dialog calls on the scene that holds it (the title).
class LanguageDialogOwner {
public:
    virtual ~LanguageDialogOwner() = default;
    // The dialog has closed.
    virtual void closeTapped() = 0;
    // A new language is stored: the scene starts over in it.
    virtual void okTapped() = 0;
};

class LanguageDialog : public ModalDialog {
public:
    // The bar's tint, and the tint of the lines that frame the bars.
    static const engine::Color3B kBarTint;
    static const engine::Color3B kLineTint;

    CREATE_FUNC(LanguageDialog);
    bool init() override;

    void showDialog();
    void closeDialog();
    void buttonJpTapped(engine::Ref* sender);
    void buttonEnTapped(engine::Ref* sender);
    void okTapped(engine::Ref* sender);
    void closeTapped(engine::Ref* sender);
    // The marks show the stored language.
    void checkLanguage();
    // A new "lang_bar" sprite: tinted, or dimmed to 70 % as the pressed image.
    engine::Sprite* getButtonSprite(bool pressed);
    void end();

    bool isBusy() const { return busy; }
    engine::Sprite* getJapaneseMark() const { return jpMark; }
    engine::Sprite* getEnglishMark() const { return enMark; }
    engine::Menu* getJapaneseMenu() const { return jpMenu; }
    engine::Menu* getEnglishMenu() const { return enMenu; }

private:
    LanguageDialog() = default;
    // One language's bar: its item with its font frame, its mark and its lines.
    engine::Menu* addLanguageBar(const char* fontFrame, engine::Sprite** mark, bool lineOnTop,
                                 void (LanguageDialog::*tapped)(engine::Ref*));
    void addButtons();
    void showMarks(bool japanese);
    LanguageDialogOwner* owner() const;

    bool busy = false;
    engine::Menu* jpMenu = nullptr;
    engine::Menu* enMenu = nullptr;
    engine::Sprite* jpMark = nullptr;
    engine::Sprite* enMark = nullptr;
};
