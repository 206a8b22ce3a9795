// The real-time waits: offline catch-up, play time and the write-back of the tick values.

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/SettingsStore.h"
#include "core/Util.h"

#include <algorithm>

using namespace settingsstore;

GameSettings::WaitCatchUp GameSettings::catchUpWait(int wait, int count, int64_t span, int period, int cap) {
    // 64-bit throughout: the span of a long scene or a corrupted wait must not wrap.
    const int64_t left = static_cast<int64_t>(wait) - span;
    if (left > 0)
        return {static_cast<int>(left), count, false};
    const int64_t overdue = -left;
    const int64_t rewards = overdue / period + 1;
    const int64_t total = std::min<int64_t>(cap, static_cast<int64_t>(count) + rewards);
    return {static_cast<int>(period - overdue % period), static_cast<int>(total), true};
}

int64_t GameSettings::secondsSince(uint64_t from) {
    const int64_t now = getSecound();
    if (now <= 0 || from >= static_cast<uint64_t>(now))
        return 0;
    return now - static_cast<int64_t>(from);
}

uint64_t GameSettings::getPreviousLoginTime() {
    return FileController::getPreviousTime();
}

void GameSettings::setPreviousLoginTime() {
    const int64_t now = getSecound();
    FileController::setPreviousTime(now > 0 ? static_cast<uint64_t>(now) : 0);
}

int GameSettings::catchUpTouches(int64_t span) {
    const WaitCatchUp touch = catchUpWait(tmpTouchTime, getLeftTouches(), span, kTouchPeriod, kMaxTouches);
    if (touch.rewarded)
        setLeftTouches(touch.count);
    tmpTouchTime = touch.wait;
    return touch.wait;
}

void GameSettings::catchUpBubbles(int64_t span) {
    const WaitCatchUp bubble = catchUpWait(tmpBubbleTime, tmpNumOfBubbles, span, kBubblePeriod, kMaxBubbles);
    tmpNumOfBubbles = bubble.count;
    tmpBubbleTime = bubble.wait;
}

void GameSettings::setAfterTime() {
    if (!isTutorialMainDone())
        return;
    const int64_t now = getSecound();
    const int64_t from = static_cast<int64_t>(std::min<uint64_t>(getPreviousLoginTime(), INT64_MAX));
    const int64_t span = now - from;
    if (from > now || span < 1 || span > kMaxCatchUpSpan)
        return;
    setPreviousLoginTime();
    if (tmpFeverTime > 0)
        tmpFeverTime = static_cast<int>(std::max<int64_t>(0, tmpFeverTime - span));
    catchUpTouches(span);
    catchUpBubbles(span);
    // A span that starts where the last one ended (a foreground of less than a second) joins it.
    if (!caughtUpSpans.empty() && caughtUpSpans.back().to >= from)
        caughtUpSpans.back().to = std::max(caughtUpSpans.back().to, now);
    else
        caughtUpSpans.push_back({from, now});
}

int64_t GameSettings::caughtUpOverlap(int64_t start, int64_t end) const {
    int64_t overlap = 0;
    for (const Span& s : caughtUpSpans)
        overlap += std::max<int64_t>(0, std::min(s.to, end) - std::max(s.from, start));
    return overlap;
}

void GameSettings::updatePlayTime(uint64_t start, bool fever, bool touch) {
    if (!isTutorialMainDone())
        return;
    // The play time counts the whole scene (nothing else adds to it); the waits leave out the
    // background time that setAfterTime() caught up already.
    const int64_t span = secondsSince(start);
    int64_t waited = span;
    if (span > 0) {
        const int64_t from = static_cast<int64_t>(start);
        waited = std::max<int64_t>(0, span - caughtUpOverlap(from, from + span));
        // Every scene still to end started after this one began, so spans that ended by then
        // cannot overlap any of them.
        caughtUpSpans.erase(std::remove_if(caughtUpSpans.begin(), caughtUpSpans.end(),
                                           [from](const Span& s) { return s.to <= from; }),
                            caughtUpSpans.end());
    }
    auto* s = store();
    s->setDoubleForKey("PlayTimeKey",
                       Util::sharedUtil()->checkPlayTime(getPlayTime() + static_cast<double>(span)));
    if (fever && tmpFeverTime > 0) {
        tmpFeverTime = static_cast<int>(std::max<int64_t>(0, tmpFeverTime - waited));
        s->setIntegerForKey("FeverTimeKey", tmpFeverTime);
    }
    if (touch) {
        s->setIntegerForKey("TouchTimeKey", catchUpTouches(waited));
        catchUpBubbles(waited);
        s->setIntegerForKey("BubbleTimeKey", tmpBubbleTime);
    }
    s->flush();
}

void GameSettings::updateAllTickData() {
    FileController::setNumOfCoins(tmpNumOfCoins);
    FileController::setMaxCoins(tmpMaxCoins);
    FileController::setMaxTapCoin(tmpMaxTap);
    FileController::setExp(getStoryLevel(), tmpCurrExp);
    auto* s = store();
    s->setIntegerForKey("FeverTimeKey", tmpFeverTime);
    s->setIntegerForKey("TouchTimeKey", tmpTouchTime);
    s->setIntegerForKey("NumOfBubblesKey", tmpNumOfBubbles);
    s->setIntegerForKey("BubbleTimeKey", tmpBubbleTime);
    s->flush();
}
