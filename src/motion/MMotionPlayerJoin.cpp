/*
 * Join preparation, join resolution and this layer step are no-ops here.
 */
#include "motion/MMotionPlayer.h"

void MMotionPlayer::PrepareJoin() {}
void MMotionPlayer::ResolveJoin() {}
void MMotionPlayer::StepFrameMotionLayer() {}
