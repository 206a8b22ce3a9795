/*
 * Searches for a way between two frames over lines joined by crosses and hands out the shortest
 * one found. epCalcRoute drops the old results, lets SearchRoutes fill routes with candidates and
 * failures, and copies the best candidate to the caller. The search goes depth first, with a stack
 * for stepping back, and its passes share one visited list, which pushes later passes toward other
 * junctions. Lines and crosses must be set beforehand.
 */
#include "expression/EPGraph.h"

#include <algorithm>
#include <cmath>

namespace expression {

static const int kPasses = 10;
static const float kTooLong = 99999.0f;

void EPGraph::epSetData(const PresentParam& data) {
    lines = data.lines;
    crosses = data.crosses;
}

void EPGraph::epClearData() {
    lines.clear();
    crosses.clear();
    routes.clear();
}

int EPGraph::GetLineFrame(float x) const {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].from <= x && x <= lines[i].to)
            return static_cast<int>(i);
    return -1;
}

// Compares floats exactly, so a line end joins a cross only if both hold the very same value.
int EPGraph::GetCrossFrame(float x) const {
    for (size_t i = 0; i < crosses.size(); ++i)
        if (std::find(crosses[i].begin(), crosses[i].end(), x) != crosses[i].end())
            return static_cast<int>(i);
    return -1;
}

int EPGraph::GetCrossFrame(float a, float b) const {
    for (size_t i = 0; i < crosses.size(); ++i)
        for (float f : crosses[i])
            if (a <= f && f <= b)
                return static_cast<int>(i);
    return -1;
}

float EPGraph::GetNextCrossPoint(int cross, const motion::vector<float>& visited) const {
    if (cross < 0 || static_cast<size_t>(cross) >= crosses.size())
        return -1.0f;
    for (float f : crosses[cross])
        if (std::find(visited.begin(), visited.end(), f) == visited.end())
            return f;
    return -1.0f;
}

void EPGraph::AddRoute(Route& route, float a, float b) {
    route.lines.push_back(Line{a, b});
    route.length += std::fabs(b - a);
}

void EPGraph::DelLastRoute(Route& route) {
    if (route.lines.empty())
        return;
    route.length -= std::fabs(route.lines.back().to - route.lines.back().from);
    route.lines.pop_back();
}

void EPGraph::ErasePassedFrame(motion::vector<float>& frames, float x) {
    frames.erase(std::remove(frames.begin(), frames.end(), x), frames.end());
}

float EPGraph::NextJunction(int cross, motion::vector<float>& visited) const {
    float n = GetNextCrossPoint(cross, visited);
    // A junction frame outside every line leads nowhere: the step fails like an exhausted cross.
    if (n == -1.0f || GetLineFrame(n) < 0)
        return -1.0f;
    return n;
}

// A route as long as a stored one is dropped even if its lines differ, since the choice is made by
// length alone.
void EPGraph::AddCandidate(const Route& route) {
    for (const Route& r : routes)
        if (r.length == route.length)
            return;
    routes.push_back(route);
}

void EPGraph::AddFailure(const Route& route) {
    routes.push_back(route);
    routes.back().length = -1;
}

void EPGraph::SearchRoutes(float a, float b) {
    motion::vector<float> visited; // junction frames used, kept across passes
    motion::vector<float> stack;
    Route route;
    for (int pass = 0; pass < kPasses; ++pass) {
        float cur = a;
        route = Route();
        stack.clear();
        int target = GetLineFrame(b);
        if (GetLineFrame(a) < 0 || target < 0) {
            AddFailure(route);
            return;
        }
        bool forward = true;
        for (;;) {
            int li = GetLineFrame(cur);
            if (li == target) {
                // Frees the ends of the target line so that a later pass can enter through them
                // again; the other junctions stay used.
                ErasePassedFrame(visited, lines[li].from);
                ErasePassedFrame(visited, lines[li].to);
                AddRoute(route, cur, b);
                AddCandidate(route);
                // An empty stack here means a already lies on b's line, so the direct slide is the
                // answer and more passes are pointless.
                if (stack.empty())
                    return;
                break;
            }
            float end = forward ? lines[li].to : lines[li].from;
            int cross = GetCrossFrame(end);
            float next = -1.0f;
            if (cross >= 0) {
                visited.push_back(end);
                next = NextJunction(cross, visited);
            }
            if (next != -1.0f) {
                AddRoute(route, cur, end);
                visited.push_back(next);
                stack.push_back(cur);
                cur = next;
                continue;
            }
            // Dead end: undo the last slide and retry from where it began. The junction tried
            // stays in visited, so the next attempt takes another one.
            if (!stack.empty()) {
                cur = stack.back();
                stack.pop_back();
                DelLastRoute(route);
                continue;
            }
            // With the stack empty, cur is the start frame again. The direction turns once per
            // pass and then stays backward.
            if (forward) {
                forward = false;
                continue;
            }
            // Backward with nowhere left to go back to: try a junction inside cur's own line.
            int inside = GetCrossFrame(lines[li].from, lines[li].to);
            if (inside < 0) {
                AddFailure(route);
                return;
            }
            // An exhausted cross gives -1 here, and then q2 is -1 as well, so the one test below
            // covers both.
            float q1 = GetNextCrossPoint(inside, visited);
            visited.push_back(q1);
            float q2 = NextJunction(inside, visited);
            if (q2 == -1.0f) {
                AddFailure(route);
                return;
            }
            AddRoute(route, cur, q1);
            visited.push_back(q2);
            stack.push_back(cur);
            cur = q2;
        }
    }
}

void EPGraph::epCalcRoute(float a, float b, deque<Line>& out) {
    routes.clear();
    out.clear();
    SearchRoutes(a, b);
    const Route* best = nullptr;
    // Failures carry length -1 and would otherwise win as the shortest.
    for (const Route& r : routes)
        if (r.length != -1.0f && r.length < kTooLong && (!best || r.length < best->length))
            best = &r;
    if (!best) {
        out.push_back(Line{b, b});
        routeLength = 0;
        return;
    }
    routeLength = best->length;
    out.assign(best->lines.begin(), best->lines.end());
}

} // namespace expression
