/*
 * Makes up random play for a run and hands it out as script events. due() is the entry point: once
 * the queue planned_ is empty and the gap after the last gesture has passed, it calls plan(),
 * which picks a gesture by weight and lets one of the plan helpers queue its events. Presses look
 * at the running scene through buttons() to find something to hit. The choices all draw on the one
 * generator random_, so adding, removing or reordering a draw changes the rest of the run for a
 * given seed.
 */
#include "Monkey.h"

#include "core/ModalDialog.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

namespace {

using Gesture = Monkey::Gesture;

// Slack for times built by adding fractions of a second: without it, an event meant for this very
// frame could come out a hair later than now and wait for the next one.
constexpr double kEpsilon = 1e-9;
constexpr double kFrame = TouchScript::kFrame;
constexpr double kFirstGesture = 0.5;
// Apart from the fingers of a script played alongside.
constexpr int kFirstFinger = 1000;

// One row of the draw table; a gesture's chance is its weight over the sum of the weights.
struct Kind {
    Gesture gesture;
    const char* name;
    int weight;
};
// Rows must stand in the order of the Gesture enum, since plan() finds the name with the enum
// value as index. The weights add up to 100 here, but pick() sums them itself, so they may change
// freely.
const Kind kKinds[Monkey::kGestureKinds] = {
    {Gesture::Tap, "tap", 40},  {Gesture::LongPress, "long-press", 6}, {Gesture::Drag, "drag", 12},
    {Gesture::Rub, "rub", 14},  {Gesture::Pause, "pause", 14},         {Gesture::Away, "away", 7},
    {Gesture::ClockJump, "clock", 7},
};

// Taps and long presses on a button this often, when the scene shows one; within its middle.
// The rest go anywhere, where a story's talk window takes them, or nothing does.
constexpr double kButtonShare = 0.6;
// Cut from each side of a button's box, so aimed points stay off the edges.
constexpr float kButtonInset = 0.1f;
// Now and then a tap comes again and again at one place, as an impatient player taps through
// a story.
constexpr double kBurstShare = 0.3;
constexpr int kBurstFewest = 2;
constexpr int kBurstMost = 8;
constexpr double kBurstGapShortest = 0.25;
constexpr double kBurstGapLongest = 0.6;

// Lengths, in seconds.
constexpr double kLongPressShortest = 0.6;
constexpr double kLongPressLongest = 2.5;
constexpr double kDragShortest = 0.15;
constexpr double kDragLongest = 1.2;
constexpr double kPauseShortest = 0.5;
constexpr double kPauseLongest = 4.0;
constexpr double kGapShortest = 0.1;
constexpr double kGapLongest = 1.0;

// A rub: strokes back and forth across a centre, half of them where the home scene has the
// heroine's face.
constexpr int kRubFewestStrokes = 4;
constexpr int kRubMostStrokes = 16;
constexpr double kRubStrokeShortest = 0.08;
constexpr double kRubStrokeLongest = 0.2;
constexpr double kRubReachShortest = 15.0;
constexpr double kRubReachLongest = 60.0;
constexpr double kRubWobble = 0.3;
constexpr double kRubOnFaceShare = 0.5;
const engine::Rect kFaceArea(80.0f, 200.0f, 160.0f, 220.0f);

// Time away, and the wall clock's jumps: while away, or while playing (now and then back).
constexpr double kAwayShortest = 0.5;
constexpr double kAwayLongest = 20.0;
constexpr double kAwayJumpShare = 0.5;
constexpr double kAwayJumpShortest = 60.0;
constexpr double kAwayJumpLongest = 3.0 * 86400.0;
constexpr double kJumpShortest = 1.0;
constexpr double kJumpLongest = 2.0 * 86400.0;
constexpr double kJumpBackShare = 0.15;
constexpr double kJumpBackLongest = 86400.0;

engine::Size designSize() {
    return engine::Director::getInstance()->getWinSize();
}

// Keeps a rub that starts near an edge within the design area: at 320 wide, x of 350 becomes 320
// and -10 becomes 0.
engine::Vec2 clamped(const engine::Vec2& p) {
    const engine::Size size = designSize();
    return engine::Vec2(std::clamp(p.x, 0.0f, size.width), std::clamp(p.y, 0.0f, size.height));
}

std::string pointText(const engine::Vec2& p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f,%.1f", p.x, p.y);
    return text;
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fs", s);
    return text;
}

// The upright box around the node on screen, cut to the design area. All four corners are
// transformed because a turned or mirrored node may have any of them leftmost or lowest. A node
// wholly outside, or with no area, gives Rect::ZERO, which callers detect by its zero width.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Mat4 toWorld = node.getNodeToWorldTransform();
    const engine::Vec2 corners[] = {toWorld.transformPoint(engine::Vec2(0.0f, 0.0f)),
                                    toWorld.transformPoint(engine::Vec2(size.width, 0.0f)),
                                    toWorld.transformPoint(engine::Vec2(0.0f, size.height)),
                                    toWorld.transformPoint(engine::Vec2(size.width, size.height))};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const engine::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    const engine::Size area = designSize();
    left = std::max(left, 0.0f);
    bottom = std::max(bottom, 0.0f);
    right = std::min(right, area.width);
    top = std::min(top, area.height);
    return right > left && top > bottom ? engine::Rect(left, bottom, right - left, top - bottom) : engine::Rect::ZERO;
}

// What takes touches, in draw order: buttons, and nodes whose own listener swallows the touches
// it claims (a talk window), which hide what is drawn before them in their box, or a modal
// dialog that is up, which hides it all.
struct Touchable {
    engine::Rect box;
    bool button;
};

// True for at least one one-by-one touch listener on the node that is enabled, not paused and set
// to swallow. Other kinds of listener fail the cast and are passed over.
bool swallows(const engine::Node& node) {
    for (const engine::EventListener* listener :
         engine::Director::getInstance()->getEventDispatcher()->getListenersForTarget(&node)) {
        const auto* oneByOne = dynamic_cast<const engine::EventListenerTouchOneByOne*>(listener);
        if (oneByOne && oneByOne->isEnabled() && !oneByOne->isPaused() && oneByOne->isSwallowTouches()) {
            return true;
        }
    }
    return false;
}

// Read only: children are ordered in a copy, and nothing the game computes is touched.
void collectTouchables(const engine::Node& node, std::vector<Touchable>* out) {
    if (!node.isVisible()) {
        return; // nothing under a hidden node takes a touch
    }
    // A stable sort keeps siblings of equal z in their order in the child list, which decides
    // which of them counts as drawn later.
    std::vector<const engine::Node*> children(node.getChildren().begin(), node.getChildren().end());
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    // Children with negative z go in before the node itself and the others after it. The position
    // in *out thus stands for draw order, which buttons() relies on to tell what covers what.
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
        collectTouchables(**child, out);
    }
    // Items are listed with their menu, not when the walk reaches them, and a menu is never listed
    // as a cover. A menu that is disabled or not running adds nothing, but its children are still
    // walked below.
    if (const auto* menu = dynamic_cast<const engine::Menu*>(&node)) {
        if (menu->isEnabled() && menu->isRunning()) {
            for (const engine::Node* c : menu->getChildren()) {
                const auto* item = dynamic_cast<const engine::MenuItem*>(c);
                const engine::Rect box = item && item->isVisible() && item->isEnabled() ? worldBox(*item) : engine::Rect::ZERO;
                if (box.size.width > 0.0f) {
                    out->push_back({box, true});
                }
            }
        }
    } else if (const auto* modal = dynamic_cast<const ModalDialog*>(&node); modal && modal->hasTouch()) {
        // A dialog that is up takes every touch, wherever it is.
        const engine::Size area = designSize();
        // Listed before the dialog's own children of zero or higher z, so its buttons come later
        // in the list and stay reachable, while everything drawn earlier is covered.
        out->push_back({engine::Rect(0.0f, 0.0f, area.width, area.height), false});
    } else if (node.isRunning() && swallows(node)) {
        const engine::Rect box = worldBox(node);
        if (box.size.width > 0.0f) {
            out->push_back({box, false});
        }
    }
    for (; child != children.end(); ++child) {
        collectTouchables(**child, out);
    }
}

} // namespace

// The first gesture waits kFirstGesture seconds, and finger ids count up from kFirstFinger without
// reuse.
Monkey::Monkey(uint32_t seed) : random_(seed), seed_(seed), nextGesture_(kFirstGesture), nextFinger_(kFirstFinger) {}

std::vector<engine::Rect> Monkey::buttons(engine::Scene* scene) {
    std::vector<Touchable> touchables;
    if (scene) {
        collectTouchables(*scene, &touchables);
    }
    std::vector<engine::Rect> out;
    for (size_t i = 0; i < touchables.size(); ++i) {
        const engine::Rect& box = touchables[i].box;
        const engine::Vec2 centre(box.getMidX(), box.getMidY());
        // Only entries after this one can hide it, and only those that are not buttons; two
        // overlapping buttons both stay. The test looks at the centre alone, so a button covered
        // at its edge still counts.
        const bool hidden = std::any_of(touchables.begin() + static_cast<long>(i) + 1, touchables.end(),
                                        [&](const Touchable& t) { return !t.button && t.box.containsPoint(centre); });
        if (touchables[i].button && !hidden) {
            out.push_back(box);
        }
    }
    return out;
}

// Call this with a now that does not go backwards. At most one gesture starts per call, and only
// if the queue was already empty on entry, so gestures do not overlap. A pause queues no events;
// it is nextGesture_ that holds back the next plan.
std::vector<ScriptEvent> Monkey::due(double now, std::vector<std::string>* started) {
    if (planned_.empty() && now + kEpsilon >= nextGesture_) {
        started->push_back(plan(now));
    }
    // Taking everything up to the first later event is right only while planned_ is in time order,
    // so the plan helpers must queue their events that way.
    const auto end = std::find_if(planned_.begin(), planned_.end(),
                                  [now](const ScriptEvent& e) { return e.time > now + kEpsilon; });
    std::vector<ScriptEvent> out(planned_.begin(), end);
    planned_.erase(planned_.begin(), end);
    return out;
}

std::string Monkey::plan(double now) {
    const Gesture gesture = pick();
    ++counts_[static_cast<int>(gesture)];
    // The end starts out as now, which is what a clock jump keeps. The number in the text is
    // counted from 1.
    Planned planned{now, std::to_string(++gestures_) + " " + kKinds[static_cast<int>(gesture)].name + " "};
    switch (gesture) {
    case Gesture::Tap:
    case Gesture::LongPress:
        planPress(now, gesture == Gesture::LongPress, &planned);
        break;
    case Gesture::Drag:
        planDrag(now, &planned);
        break;
    case Gesture::Rub:
        planRub(now, &planned);
        break;
    case Gesture::Pause:
        planned.end = now + between(kPauseShortest, kPauseLongest);
        planned.text += seconds(planned.end - now);
        break;
    case Gesture::Away:
        planAway(now, &planned);
        break;
    case Gesture::ClockJump:
        planClockJump(now, &planned);
        break;
    }
    // The gap runs from the end of the gesture, not from its start, so a long pause or time away
    // is followed by the same short wait as a tap.
    nextGesture_ = planned.end + between(kGapShortest, kGapLongest);
    return planned.text;
}

// The target is chosen once, so a burst keeps hitting the same point even if the scene changes
// under it. Each press gets its own finger id. The queue stays in time order only while a tap's
// hold is no longer than the shortest burst gap.
void Monkey::planPress(double now, bool longPress, Planned* planned) {
    bool onButton = false;
    const engine::Vec2 at = aim(&onButton);
    const double hold = longPress ? between(kLongPressShortest, kLongPressLongest) : TouchScript::kTapLength;
    const bool burst = !longPress && unit() < kBurstShare;
    // The + 1 makes the top count reachable: unit() times 7 cuts to 0 to 6, giving 2 to 8 presses.
    const int presses = burst ? kBurstFewest + static_cast<int>(unit() * (kBurstMost - kBurstFewest + 1)) : 1;
    const double every = burst ? between(kBurstGapShortest, kBurstGapLongest) : 0.0;
    for (int i = 0; i < presses; ++i) {
        planTouch(now + i * every, hold, {at});
    }
    // The last press starts after presses - 1 gaps: four presses every 0.5 s end at now + 1.5 s +
    // hold.
    planned->end = now + (presses - 1) * every + hold;
    planned->text += pointText(at);
    if (longPress) {
        planned->text += " " + seconds(hold);
    }
    if (burst) {
        planned->text += " x" + std::to_string(presses) + " every " + seconds(every);
    }
    if (onButton) {
        planned->text += " button";
    }
}

void Monkey::planDrag(double now, Planned* planned) {
    const engine::Vec2 from = anywhere();
    const engine::Vec2 to = anywhere();
    const double length = between(kDragShortest, kDragLongest);
    planTouch(now, length, {from, to});
    planned->end = now + length;
    planned->text += pointText(from) + " to " + pointText(to) + " " + seconds(length);
}

void Monkey::planRub(double now, Planned* planned) {
    const bool onFace = unit() < kRubOnFaceShare;
    const engine::Vec2 centre =
        onFace ? engine::Vec2(static_cast<float>(kFaceArea.getMinX() + unit() * kFaceArea.size.width),
                              static_cast<float>(kFaceArea.getMinY() + unit() * kFaceArea.size.height))
               : anywhere();
    const double angle = between(0.0, 2.0 * M_PI);
    const double reach = between(kRubReachShortest, kRubReachLongest);
    const int strokes = kRubFewestStrokes + static_cast<int>(unit() * (kRubMostStrokes - kRubFewestStrokes + 1));
    const double stroke = between(kRubStrokeShortest, kRubStrokeLongest);
    // Back and forth along one line through the centre, each turn a little off it.
    const engine::Vec2 along(static_cast<float>(std::cos(angle) * reach), static_cast<float>(std::sin(angle) * reach));
    // At right angles to along and just as long, so the wobble is a share of the reach: with a
    // reach of 50, a turn lies up to 15 units off the line.
    const engine::Vec2 across(-along.y, along.x);
    std::vector<engine::Vec2> path;
    // One more point than strokes, as each stroke joins two points: 4 strokes need 5, on
    // alternating sides of the centre.
    for (int i = 0; i <= strokes; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float wobble = static_cast<float>(between(-kRubWobble, kRubWobble));
        path.push_back(clamped(centre + along * side + across * wobble));
    }
    planTouch(now, strokes * stroke, path);
    planned->end = now + strokes * stroke;
    planned->text += pointText(centre) + " reach " + std::to_string(std::lround(reach)) + ", " +
                     std::to_string(strokes) + " strokes of " + seconds(stroke);
}

// Queues background, the optional clock jump and foreground in that order. The jump comes one
// frame after leaving, which must stay shorter than the shortest time away to fall before the
// return.
void Monkey::planAway(double now, Planned* planned) {
    const double away = between(kAwayShortest, kAwayLongest);
    planEvent(now, ScriptEvent::Type::Background);
    planned->text += seconds(away);
    if (unit() < kAwayJumpShare) {
        const auto jump = static_cast<int64_t>(spread(kAwayJumpShortest, kAwayJumpLongest));
        planEvent(now + kFrame, ScriptEvent::Type::Clock, jump);
        planned->text += ", clock +" + std::to_string(jump);
    }
    planEvent(now + away, ScriptEvent::Type::Foreground);
    planned->end = now + away;
}

// Sets no end, so the next gesture follows after just the gap. spread() gives at least 1 here, so
// the jump is never zero seconds.
void Monkey::planClockJump(double now, Planned* planned) {
    const bool back = unit() < kJumpBackShare;
    const auto jump = static_cast<int64_t>(back ? -spread(kJumpShortest, kJumpBackLongest)
                                                : spread(kJumpShortest, kJumpLongest));
    planEvent(now, ScriptEvent::Type::Clock, jump);
    planned->text += (jump >= 0 ? "+" : "") + std::to_string(jump);
}

// Queues one finger's touch along path, which must hold at least one point. A single point gives a
// began and an ended event with no moves; a longer path is walked at even time steps, with equal
// time for each segment.
void Monkey::planTouch(double from, double length, const std::vector<engine::Vec2>& path) {
    const int finger = nextFinger_++;
    auto touch = [&](double at, ScriptEvent::Type type, const engine::Vec2& point) {
        ScriptEvent event;
        event.time = at;
        event.type = type;
        event.point = point;
        event.finger = finger;
        planned_.push_back(event);
    };
    touch(from, ScriptEvent::Type::TouchBegan, path.front());
    if (path.size() > 1) {
        // About one move per frame, rounded up and at least one. Taking off kEpsilon stops a
        // length of exactly 10 frames from becoming 11 steps through rounding.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kFrame - kEpsilon)));
        const double segments = static_cast<double>(path.size() - 1);
        for (int i = 1; i <= steps; ++i) {
            const double along = segments * i / steps;
            // With 3 points and 4 steps, step 3 has along 1.5, so it is halfway from point 1 to
            // point 2. At the last step along equals the segment count; the cap then keeps at + 1
            // inside the path, and f of 1 lands on the final point.
            const size_t at = std::min(static_cast<size_t>(along), path.size() - 2);
            const float f = static_cast<float>(along - static_cast<double>(at));
            const engine::Vec2 p = path[at] + (path[at + 1] - path[at]) * f;
            touch(from + length * i / steps, ScriptEvent::Type::TouchMoved, p);
        }
    }
    touch(from + length, ScriptEvent::Type::TouchEnded, path.back());
}

void Monkey::planEvent(double at, ScriptEvent::Type type, int64_t clockJump) {
    ScriptEvent event;
    event.time = at;
    event.type = type;
    event.seconds = clockJump;
    planned_.push_back(event);
}

// At least 0 and below 1, as the generator's largest value is one less than the divisor. Code that
// multiplies by a count and cuts to an integer needs that to stay below the count.
double Monkey::unit() {
    return static_cast<double>(random_()) / 4294967296.0;
}

double Monkey::between(double low, double high) {
    return low + (high - low) * unit();
}

// Needs low above zero because of the logarithm. Halfway through the draw lies the geometric mean:
// between 60 s and 3 days that is about 3944 s, not a day and a half.
double Monkey::spread(double low, double high) {
    return std::exp(between(std::log(low), std::log(high)));
}

Monkey::Gesture Monkey::pick() {
    int total = 0;
    for (const Kind& kind : kKinds) {
        total += kind.weight;
    }
    // A draw of 47 passes tap (47 - 40 = 7) and long-press (7 - 6 = 1), then falls within drag's
    // 12.
    int draw = static_cast<int>(unit() * total);
    for (const Kind& kind : kKinds) {
        if (draw < kind.weight) {
            return kind.gesture;
        }
        draw -= kind.weight;
    }
    // Not reached while the weights sum to more than zero, since draw is below their total.
    return Gesture::Pause;
}

engine::Vec2 Monkey::anywhere() {
    const engine::Size size = designSize();
    return engine::Vec2(static_cast<float>(unit() * size.width), static_cast<float>(unit() * size.height));
}

engine::Vec2 Monkey::aim(bool* onButton) {
    *onButton = false;
    if (unit() >= kButtonShare) {
        return anywhere();
    }
    // The scene is read when the gesture is planned. With no running scene or no free button, the
    // press goes anywhere and onButton stays false.
    const std::vector<engine::Rect> boxes = buttons(engine::Director::getInstance()->getRunningScene());
    if (boxes.empty()) {
        return anywhere();
    }
    const engine::Rect& box = boxes[static_cast<size_t>(unit() * static_cast<double>(boxes.size()))];
    // The middle 80 percent of each side: a button from x 20, 100 wide, is hit between 30 and 110.
    const float inner = 1.0f - 2.0f * kButtonInset;
    *onButton = true;
    return engine::Vec2(box.getMinX() + box.size.width * (kButtonInset + inner * static_cast<float>(unit())),
                        box.getMinY() + box.size.height * (kButtonInset + inner * static_cast<float>(unit())));
}

// Lists the kinds in table order, those with a count of 0 included.
std::string Monkey::summary() const {
    std::string text;
    for (const Kind& kind : kKinds) {
        text += (text.empty() ? "" : ", ") + std::string(kind.name) + " " +
                std::to_string(counts_[static_cast<int>(kind.gesture)]);
    }
    return text;
}

} // namespace desktop
