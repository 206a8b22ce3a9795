#include "motion/MMotionPlayer.h"

void MMotionPlayer::PrepareJoin() {}
