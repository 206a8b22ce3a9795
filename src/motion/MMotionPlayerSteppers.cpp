#include "motion/MMotionPlayer.h"

void MMotionPlayer::CollectCompositeMaskLayerList(StencilParam*) {}
