#pragma once
// Lines (runs of frames) and crosses (frames showing the same pose) of one feature's pose
// sheet, and the search for a route of slides and junction jumps between two frames.

#include "motion/MotionAllocator.h"

#include "expression/EPCommand.h"

namespace expression {

class EPGraph : public motion::Allocated {
public:
    struct Line {
        float from, to;
    };
    using Cross = motion::vector<float>;
    struct Route {
        deque<Line> lines;
        float length = 0; // -1: the search failed
    };
    struct PresentParam {
        motion::vector<Line> lines;
        motion::vector<Cross> crosses;
    };

    EPGraph() = default;
    virtual ~EPGraph() = default;

    void epSetData(const PresentParam& data);
    void epClearData();

    int GetLineFrame(float x) const;
    int GetCrossFrame(float x) const;
    int GetCrossFrame(float a, float b) const;
    float GetNextCrossPoint(int cross, const motion::vector<float>& visited) const;

    static void AddRoute(Route& route, float a, float b);
    static void DelLastRoute(Route& route);
    static void ErasePassedFrame(motion::vector<float>& frames, float x);

    void SearchRoutes(float a, float b);
    // The shortest route from a to b; when there is none, the single line (b, b).
    void epCalcRoute(float a, float b, deque<Line>& out);

    motion::vector<Line> lines;
    motion::vector<Cross> crosses;
    float routeLength = 0;
    motion::vector<Route> routes;

private:
    // A junction frame to jump to, or -1 when the cross has none left on a line.
    float NextJunction(int cross, motion::vector<float>& visited) const;
    void AddCandidate(const Route& route);
    void AddFailure(const Route& route);
};

} // namespace expression
