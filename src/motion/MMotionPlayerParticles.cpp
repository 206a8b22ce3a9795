#include "motion/MMotionPlayer.h"

void MMotionPlayer::StepFrameParticleLayer() {}
