/*
 * Draws the layer frame info of one motion player, chosen by renderScreen and limited to the last
 * player.
 */
#include "expression/DUdodoVariri.h"

#include "motion/MMotionPlayer.h"

void DUdodoVariri::DrawLayerFrameInfo() {
    if (motionPlayers.empty())
        return;
    // The empty check above keeps size() - 1 from wrapping; with two players, renderScreen 5 picks
    // index 1.
    size_t screen = renderScreen < motionPlayers.size() ? renderScreen : motionPlayers.size() - 1;
    motionPlayers[screen]->DrawLayerFrameInfo();
}
