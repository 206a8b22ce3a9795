/*
 * Keeps two flags of which ended wins: after end(), startTimer() changes nothing.
 */
#include "main/WidgetStandIn.h"

void WidgetStandIn::startTimer() {
    if (!ended) {
        running = true;
    }
}

void WidgetStandIn::stopTimer() {
    running = false;
}

void WidgetStandIn::end() {
    ended = true;
    running = false;
    stopAllActions();
    unscheduleAllCallbacks();
}
