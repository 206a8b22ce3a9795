#include "motion/MMotionPlayer.h"

void MMotionPlayer::StepFrameMeshChain() {}
void MMotionPlayer::CalcMeshSync(LayerInfo*, LayerInfo*) {}
