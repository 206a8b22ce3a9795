#pragma once
// The album: a page view of the chapters seen so far, page 0 the prologue and page p chapter p
// once key item p − 1 has been exchanged, up to the story level. A page's watch button opens
// the album dialog with the chapter's title, picture and description, whose own watch button
// plays the chapter again (the music stops, 2 s through white). The back button leads home.
// On the first visit the album's tutorial explains it.

#include "engine/Layer.h"
#include "main/HistoryDialog.h"
#include "main/TutorialDialog.h"

#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace engine {
class Menu;
class PageView;
class Ref;
class Scene;
} // namespace engine

class HistoryLayer : public engine::Layer, public TutorialOwner, public HistoryDialogOwner {
public:
    static constexpr const char* kKeyItemFile = "shop_keyitem";
    // The last chapter; key items past its own add no page.
    static constexpr int kLastChapter = 12;
    // getLayout's chapter argument for the prologue.
    static constexpr int kPrologue = 50;
    static constexpr int kTutorialSpriteTag = 1000;
    static constexpr float kChapterFade = 2.0f;

    // A new scene holding one HistoryLayer at z 1, without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(HistoryLayer);

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void end();

    // The page of key item `chapter`'s chapter (chapter + 1), or of the prologue for kPrologue;
    // `n` is not used.
    engine::Node* getLayout(int chapter, int n);
    void addPrologue();
    void checkPager();

    void backTapped(engine::Ref* sender);
    void nextTapped(engine::Ref* sender);
    // The watch button on a page: the dialog of the page shown.
    void buttonTapped(engine::Ref* sender);
    void finishTapped(engine::Ref* sender);
    // HistoryDialogOwner: the chapter of the page shown.
    void buyTapped() override;

    // TutorialOwner.
    void setTutorialSprite(int page) override;
    void tutorialDone() override;

    engine::PageView* getPageView() const { return pageView; }
    engine::Menu* getBackPager() const { return backPager; }
    engine::Menu* getNextPager() const { return nextPager; }
    engine::Menu* getHomeMenu() const { return homeMenu; }
    engine::Menu* getWatchMenu() const { return watchMenu; }
    HistoryDialog* getDialog() const { return dialog; }
    TutorialDialog* getTutorialDialog() const { return tutorialDialog; }
    const std::vector<std::string>& getDescriptions() const { return descriptions; }
    int getCurrentPage() const { return currentPage; }
    int getPageCount() const { return pageCount; }
    bool isLeaving() const { return leaving; }

private:
    HistoryLayer() = default;
    void setHUD();
    void addPages();
    void addButtons();
    void readKeyItems();
    void pageTurned();
    void removeTutorialSprite();

    engine::PageView* pageView = nullptr;
    engine::Menu* backPager = nullptr;
    engine::Menu* nextPager = nullptr;
    engine::Menu* homeMenu = nullptr;
    engine::Menu* watchMenu = nullptr;
    HistoryDialog* dialog = nullptr;
    std::vector<std::string> descriptions;
    TutorialDialog* tutorialDialog = nullptr;
    int currentPage = 0;
    int pageCount = 0;
    bool leaving = false;
    uint64_t startSecond = 0;
};
