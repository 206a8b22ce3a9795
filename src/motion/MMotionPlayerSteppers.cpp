#include "motion/MMotionPlayer.h"

void MMotionPlayer::CollectCompositeMaskLayerList(StencilParam*) {}

void MMotionPlayer::StepFrameAnchorLayer() {}
void MMotionPlayer::StepFrameStencilChain() {}
void MMotionPlayer::StepFrameCameraLayer() {}
void MMotionPlayer::StepFrameClipLayer() {}
void MMotionPlayer::StepFrameShapeLayer() {}
void MMotionPlayer::StepFrameModelLayer() {}
void MMotionPlayer::StepFrameFeedbackLayer() {}
