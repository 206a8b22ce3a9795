/*
 * Makes and copies motion players as AMotionPlayers for the base player's factory hooks, and hands
 * out labels as pointers into the lists' own strings, with a static "" for an index past the end.
 */
#include "expression/AExpressionPlayer.h"

#include "expression/AMotionPlayer.h"

namespace {

template <class List> const char* labelAt(const List& list, unsigned i) {
    return i < list.size() ? list[i].c_str() : "";
}

} // namespace

MMotionPlayer* AExpressionPlayer::GenerateMotion(MMotionManager* manager, const std::string& chara) {
    return new AMotionPlayer(manager, chara);
}

MMotionPlayer* AExpressionPlayer::DuplicateMotion(MMotionPlayer* source) {
    // A player of another type fails the cast and goes to the base version, which copies it as a
    // plain MMotionPlayer.
    if (auto* own = dynamic_cast<AMotionPlayer*>(source))
        return new AMotionPlayer(*own);
    return DUdodoVariri::DuplicateMotion(source);
}

const char* AExpressionPlayer::VariableLabel(unsigned i) const {
    return i < variableList.size() ? variableList[i].label.c_str() : "";
}

const char* AExpressionPlayer::VariableFrameLabel(unsigned i, unsigned j) const {
    // The test of i must come first, as it keeps variableList[i] from being read out of range.
    if (i >= variableList.size() || j >= variableList[i].frames.size())
        return "";
    return variableList[i].frames[j].label.c_str();
}

const char* AExpressionPlayer::MainTimelineLabel(unsigned i) const {
    return labelAt(mainTimelines, i);
}

const char* AExpressionPlayer::DiffTimelineLabel(unsigned i) const {
    return labelAt(diffTimelines, i);
}

const char* AExpressionPlayer::PlayingTimelineLabel(unsigned i) const {
    return labelAt(playingTimelines, i);
}
