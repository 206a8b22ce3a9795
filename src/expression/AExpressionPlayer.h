#pragma once
// The expression player of the public players: it makes AMotionPlayers, and lends its lists'
// labels as text that stays valid until the lists change.

#include "expression/DUdodoVariri.h"

class AExpressionPlayer : public DUdodoVariri {
public:
    // Made through DUdodoVariri::Create<AExpressionPlayer>(manager, archive, flags).
    AExpressionPlayer(MMotionManager* manager, const PSBObject* archive, unsigned flags)
        : DUdodoVariri(manager, archive, flags) {}
    // A copy of source (its state included).
    explicit AExpressionPlayer(AExpressionPlayer* source) : DUdodoVariri(source) {}

    MMotionPlayer* GenerateMotion(MMotionManager* manager, const std::string& chara) override;
    MMotionPlayer* DuplicateMotion(MMotionPlayer* source) override;

    // "" past the end.
    const char* VariableLabel(unsigned i) const;
    const char* VariableFrameLabel(unsigned i, unsigned j) const;
    const char* MainTimelineLabel(unsigned i) const;
    const char* DiffTimelineLabel(unsigned i) const;
    const char* PlayingTimelineLabel(unsigned i) const;
};
