/*
 * Checks the graph that finds a path between two frames. Lines are stretches that can be
 * travelled, and crosses are sets of frames between which a route may jump at no cost. The first
 * test covers the lookup and route helpers on their own; the others load a graph with epSetData,
 * run epCalcRoute and inspect the lines it returns, together with the routeLength and candidate
 * routes it leaves in the graph.
 */
#include "expression/EPGraph.h"
#include "CountingAllocator.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using expression::EPGraph;

EPGraph makeGraph(std::initializer_list<EPGraph::Line> lines,
                  std::initializer_list<std::vector<float>> crosses) {
    EPGraph::PresentParam data;
    data.lines.assign(lines.begin(), lines.end());
    for (const std::vector<float>& c : crosses)
        data.crosses.emplace_back(c.begin(), c.end());
    EPGraph g;
    g.epSetData(data);
    return g;
}

using Lines = std::vector<std::pair<float, float>>;

// The graph is taken by non-const reference because the search stores its results in it; callers
// read routeLength and routes only after this call.
Lines route(EPGraph& g, float a, float b) {
    expression::deque<EPGraph::Line> out;
    out.push_back({-5, -5}); // replaced
    g.epCalcRoute(a, b, out);
    Lines lines;
    for (const EPGraph::Line& l : out)
        lines.emplace_back(l.from, l.to);
    return lines;
}

TEST(EPGraph, Lookups) {
    EPGraph g = makeGraph({{0, 10}, {20, 30}, {8, 25}, {40, 35}}, {{10, 25}, {30, 10}, {50}});
    struct LineCase {
        float x;
        int line;
    } lines[] = {{0, 0}, {10, 0}, {10.5f, 2}, {20, 1}, {30, 1}, {31, -1}, {37, -1}, {-1, -1}};
    for (const LineCase& k : lines)
        EXPECT_EQ(g.GetLineFrame(k.x), k.line) << k.x;
    EXPECT_EQ(g.GetCrossFrame(10), 0); // listed twice: the first cross wins
    EXPECT_EQ(g.GetCrossFrame(30), 1);
    EXPECT_EQ(g.GetCrossFrame(11), -1);
    // With two arguments the lookup finds a cross that has a frame within the range, ends
    // included: 26 to 49 contains the 30 of cross 1, while 11 to 24 just misses 25.
    EXPECT_EQ(g.GetCrossFrame(26, 49), 1);
    EXPECT_EQ(g.GetCrossFrame(11, 24), -1);
    EXPECT_EQ(g.GetCrossFrame(49, 50), 2);

    motion::vector<float> visited{10};
    EXPECT_EQ(g.GetNextCrossPoint(0, visited), 25);
    visited.push_back(25);
    EXPECT_EQ(g.GetNextCrossPoint(0, visited), -1);
    EXPECT_EQ(g.GetNextCrossPoint(7, visited), -1);
    visited.push_back(10);
    // Both copies of 10 go, which leaves only 25.
    EPGraph::ErasePassedFrame(visited, 10);
    EXPECT_EQ(visited.size(), 1u);

    EPGraph::Route r;
    EPGraph::AddRoute(r, 5, 10);
    EPGraph::AddRoute(r, 28, 25);
    // Only travel counts, in either direction: 5 to 10 adds 5, 28 to 25 adds 3, and the jump
    // between them adds nothing.
    EXPECT_EQ(r.length, 8);
    EPGraph::DelLastRoute(r);
    EXPECT_EQ(r.length, 5);
    EPGraph::DelLastRoute(r);
    EPGraph::DelLastRoute(r);
    EXPECT_EQ(r.length, 0);
    EXPECT_TRUE(r.lines.empty());
}

// A route's length is the sum of its lines, as in 5 + 10 + 3 = 18 for two junctions and 5 + 6 = 11
// for the direct one. When no route exists the answer is a single line from the target to itself
// with length 0, so a caller still gets a place to jump to.
TEST(EPGraph, RoutesAndTheirLengths) {
    struct Case {
        const char* name;
        EPGraph graph;
        float a, b;
        Lines lines;
        float length;
    } cases[] = {
        {"same line", makeGraph({{0, 10}, {20, 30}}, {{10, 25}}), 8, 2, {{8, 2}}, 6},
        {"through a junction", makeGraph({{0, 10}, {20, 30}}, {{10, 25}}), 5, 28, {{5, 10}, {25, 28}}, 8},
        {"backward to a junction", makeGraph({{0, 10}, {20, 30}}, {{0, 30}}), 5, 25, {{5, 0}, {30, 25}}, 10},
        {"two junctions",
         makeGraph({{0, 10}, {20, 30}, {40, 50}}, {{10, 40}, {50, 25}}),
         5,
         28,
         {{5, 10}, {40, 50}, {25, 28}},
         18},
        // The first pass goes round by the third line; the frames it used steer the next pass
        // to the direct junction, which is shorter.
        {"shorter later",
         makeGraph({{0, 10}, {20, 30}, {40, 50}}, {{10, 40, 22}, {50, 25}}),
         5,
         28,
         {{5, 10}, {22, 28}},
         11},
        {"no junction", makeGraph({{0, 10}, {20, 30}}, {{15, 25}}), 5, 28, {{28, 28}}, 0},
        {"start on no line", makeGraph({{0, 10}, {20, 30}}, {{10, 25}}), 15, 28, {{28, 28}}, 0},
        {"target on no line", makeGraph({{0, 10}, {20, 30}}, {{10, 25}}), 5, 35, {{35, 35}}, 0},
        {"empty graph", makeGraph({}, {}), 1, 2, {{2, 2}}, 0},
    };
    for (Case& k : cases) {
        EXPECT_EQ(route(k.graph, k.a, k.b), k.lines) << k.name;
        EXPECT_EQ(k.graph.routeLength, k.length) << k.name;
    }
}

// The one way from 5 to 25 leaves by frame 0 and enters at 30, 5 + 5 = 10, and it is stored as a
// single candidate. A failed search leaves a candidate of length -1, whereas routeLength reports 0
// for a failure.
TEST(EPGraph, EqualCandidatesAreKeptOnce) {
    EPGraph g = makeGraph({{0, 10}, {20, 30}}, {{0, 30}});
    route(g, 5, 25);
    ASSERT_EQ(g.routes.size(), 1u);
    EXPECT_EQ(g.routes[0].length, 10);

    // A search that fails records a failed candidate.
    EPGraph h = makeGraph({{0, 10}, {20, 30}}, {});
    route(h, 5, 25);
    ASSERT_EQ(h.routes.size(), 1u);
    EXPECT_EQ(h.routes[0].length, -1);
}

TEST(EPGraph, JunctionFrameOnNoLineFailsLikeAnExhaustedCross) {
    // 15 lies on no line: jumping there must fail the step, not look up a missing line.
    for (auto crosses : {std::vector<float>{10, 15}, std::vector<float>{10}}) {
        EPGraph g = makeGraph({{0, 10}, {20, 30}}, {crosses});
        EXPECT_EQ(route(g, 5, 28), (Lines{{28, 28}}));
        EXPECT_EQ(g.routeLength, 0);
    }
    // With a good frame after the bad one, the route still goes through.
    EPGraph g = makeGraph({{0, 10}, {20, 30}}, {{10, 15, 25}});
    Lines lines = route(g, 5, 28);
    ASSERT_FALSE(lines.empty());
    // Only the last line is checked, which leaves the steps before it open.
    EXPECT_EQ(lines.back(), (std::pair<float, float>(25, 28)));
}

TEST(EPGraph, SearchesAreBoundedOnTangledGraphs) {
    // Every end frame sits in a cross with frames of other lines, and the target is unreachable.
    EPGraph::PresentParam data;
    for (int i = 0; i < 20; ++i)
        data.lines.push_back({i * 10.0f, i * 10.0f + 5});
    for (int i = 0; i < 20; ++i)
        data.crosses.push_back(
            EPGraph::Cross{i * 10.0f + 5, ((i * 7) % 20) * 10.0f, ((i * 3) % 20) * 10.0f + 2});
    // The target at 505 lies on this line, but no cross holds a frame between 500 and 510, so the
    // search must give up by itself.
    data.lines.push_back({500, 510});
    EPGraph g;
    g.epSetData(data);
    EXPECT_EQ(route(g, 1, 505), (Lines{{505, 505}}));
    EXPECT_LE(g.routes.size(), 10u);
}

TEST(EPGraph, ClearDataAndTheHook) {
    testsupport::CountingAllocator counting;
    {
        EPGraph* g = new EPGraph;
        EPGraph::PresentParam data;
        data.lines.push_back({0, 10});
        data.crosses.push_back({3});
        g->epSetData(data);
        expression::deque<EPGraph::Line> out;
        g->epCalcRoute(1, 9, out);
        g->epClearData();
        // Frame 1 was on the line from 0 to 10 until the clear, so -1 shows that the lines are
        // gone.
        EXPECT_EQ(g->GetLineFrame(1), -1);
        delete g;
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace
