/*
 * Gives access to a player's settings, layers, tags and hit shapes. Placement setters write the
 * user parameters of layer 0, the root, and call ModifyRoot only when a value really differs,
 * while colour and priority settings are stored and pushed down to child players. Lookups can
 * treat a player and its descendants as one family, in which a layer id counts through the layers
 * of each player in familyList order. That list is built on demand and reused until it is cleared,
 * so family ids hold only while the family stays the same.
 */
#include "motion/MMotionPlayer.h"

#include <algorithm>
#include <cstring>

void MMotionPlayer::Show() {
    // Testing first means a repeated call does not reach ModifyRoot.
    if (!layers[0].userParam.shown) {
        ModifyRoot();
        layers[0].userParam.shown = true;
    }
}

void MMotionPlayer::Hide() {
    if (layers[0].userParam.shown) {
        ModifyRoot();
        layers[0].userParam.shown = false;
    }
}

void MMotionPlayer::SetIndependentLayerInherit(bool independent) {
    if (independent != independentLayerInherit) {
        ModifyRoot();
        independentLayerInherit = independent;
    }
}

// Negative and NaN times become 0. tickCount keeps the full value while currentTime stops at
// lastTime: with lastTime 100, a call with 130 stores 130 and 100, and _StepFrame can still wrap
// the excess into the loop. While tickHeld is set, _StepFrame does not add its step length;
// cueRequested makes it search the frames anew.
void MMotionPlayer::SetTickCount(float t) {
    tickCount = t > 0 ? t : 0;
    currentTime = tickCount < lastTime ? tickCount : lastTime;
    tickHeld = true;
    cueRequested = true;
}

// Each child repeats the call for its own children, so the whole subtree is reached. Particles
// born later copy the value in emitParticle.
void MMotionPlayer::SetColorFilter(m_color_filter_t filter, unsigned param) {
    colorFilter = filter;
    colorFilterParam = param;
    motion::vector<MMotionPlayer*> children;
    GetChildMotionList(children);
    for (MMotionPlayer* child : children)
        child->SetColorFilter(filter, param);
}

void MMotionPlayer::GetColorFilter(m_color_filter_t* filter, unsigned* param) const {
    *filter = colorFilter;
    *param = colorFilterParam;
}

void MMotionPlayer::SetEmissiveColor(unsigned color) {
    emissiveColor = color;
    motion::vector<MMotionPlayer*> children;
    GetChildMotionList(children);
    for (MMotionPlayer* child : children)
        child->SetEmissiveColor(color);
}

void MMotionPlayer::SetAmbientFactor(float factor) {
    ambientFactor = factor;
    motion::vector<MMotionPlayer*> children;
    GetChildMotionList(children);
    for (MMotionPlayer* child : children)
        child->SetAmbientFactor(factor);
}

// Passed down like the colour settings; emitParticle hands the stored value to new particles.
void MMotionPlayer::SetPriority(float p) {
    priority = p;
    motion::vector<MMotionPlayer*> children;
    GetChildMotionList(children);
    for (MMotionPlayer* child : children)
        child->SetPriority(p);
}

// Appends to out without clearing it, motion layer children first and then particles, skipping
// motion layers that have no child at the moment. This order also fixes the family ids.
void MMotionPlayer::GetChildMotionList(motion::vector<MMotionPlayer*>& out) const {
    for (unsigned id : motionLayers)
        if (MMotionPlayer* child = layers[id].childPlayer())
            out.push_back(child);
    for (unsigned id : particleLayers)
        if (auto* particles = layers[id].particlePlayers())
            out.insert(out.end(), particles->begin(), particles->end());
}

// Positions in the map leave out the root, hence the + 1. With layerCount 4, positions 0 to 2 give
// layers 1 to 3, and position 3 is refused. The search covers this player only.
MMotionPlayer::LayerInfo* MMotionPlayer::FindLayer(const char* label) {
    PSBValue position;
    if (!layerIndexMap.findMember(label, &position))
        return nullptr;
    int p = position.asInt();
    // A map that disagrees with the tree must not reach past it.
    if (p < 0 || static_cast<unsigned>(p) + 1 >= layerCount)
        return nullptr;
    return &layers[static_cast<unsigned>(p) + 1];
}

void MMotionPlayer::SetCoord(MPointTemplate<float> p) {
    SetCoord(p.x, p.y);
}

// Leaves the root's z as it was, unlike the three-value form.
void MMotionPlayer::SetCoord(float x, float y) {
    LayerParam& root = layers[0].userParam;
    if (root.x != x || root.y != y) {
        ModifyRoot();
        root.x = x;
        root.y = y;
    }
}

void MMotionPlayer::SetCoord(float x, float y, float z) {
    LayerParam& root = layers[0].userParam;
    if (root.x != x || root.y != y || root.z != z) {
        ModifyRoot();
        root.x = x;
        root.y = y;
        root.z = z;
    }
}

void MMotionPlayer::SetCoord(MVectorTemplate<float> v) {
    SetCoord(v.x, v.y, v.z);
}

MPointTemplate<float> MMotionPlayer::Coord() const {
    return {layers[0].userParam.x, layers[0].userParam.y};
}

void MMotionPlayer::GetCoord(float& x, float& y, float& z) const {
    x = layers[0].userParam.x;
    y = layers[0].userParam.y;
    z = layers[0].userParam.z;
}

void MMotionPlayer::GetCoord(MVectorTemplate<float>& v) const {
    GetCoord(v.x, v.y, v.z);
}

void MMotionPlayer::SetFlip(bool x, bool y) {
    LayerParam& root = layers[0].userParam;
    if (root.flipX != x || root.flipY != y) {
        ModifyRoot();
        root.flipX = x;
        root.flipY = y;
    }
}

void MMotionPlayer::SetZoom(float x, float y) {
    LayerParam& root = layers[0].userParam;
    if (root.zoomX != x || root.zoomY != y) {
        ModifyRoot();
        root.zoomX = x;
        root.zoomY = y;
    }
}

void MMotionPlayer::SetSlant(float x, float y) {
    LayerParam& root = layers[0].userParam;
    if (root.slantX != x || root.slantY != y) {
        ModifyRoot();
        root.slantX = x;
        root.slantY = y;
    }
}

void MMotionPlayer::SetOpacity(unsigned opacity) {
    if (layers[0].userParam.opacity != opacity) {
        ModifyRoot();
        layers[0].userParam.opacity = opacity;
    }
}

void MMotionPlayer::SetTransformOrder(const transform_method order[4]) {
    for (int i = 0; i < 4; ++i) {
        if (layers[0].transformOrder[i] != order[i]) {
            ModifyRoot();
            layers[0].transformOrder[i] = order[i];
        }
    }
}

void MMotionPlayer::GetTransformOrder(transform_method out[4]) const {
    for (int i = 0; i < 4; ++i)
        out[i] = layers[0].transformOrder[i];
}

// Tells whether such layers exist, not whether a child is alive: a particle layer with no
// particles still counts.
bool MMotionPlayer::HasChildMotion() const {
    return !motionLayers.empty() || !particleLayers.empty();
}

// Equal ends return exactly a and draw no random number. The ends may come in either order: 6 and
// 2 with a draw of 0.25 give 5.
float MMotionPlayer::RandomRange(float a, float b) {
    return a == b ? a : a + (b - a) * Random();
}

// The product is truncated, so 0.7 with n 3 gives 2. A draw of 1 would give n itself, which is why
// emitParticle clamps the result.
unsigned MMotionPlayer::Random(unsigned n) {
    float r = Random() * static_cast<float>(n);
    return r > 0 ? static_cast<unsigned>(r) : 0;
}

// Lists all direct children before any grandchildren: children A and B, with C under A, come out
// as A, B, C.
void MMotionPlayer::GetFamilyMotionList(motion::vector<MMotionPlayer*>& out) const {
    size_t first = out.size();
    GetChildMotionList(out);
    size_t last = out.size();
    // The recursion appends to the same vector, so it is walked by index, which survives
    // reallocation, and only up to the old end, so that descendants are not expanded twice.
    for (size_t i = first; i < last; ++i)
        out[i]->GetFamilyMotionList(out);
}

// The player itself comes first, so its own layer ids equal its layer indices. A list that is not
// empty is taken as current; whoever changes the family has to clear it, as CalcLayerFrameInfo
// does on each step.
void MMotionPlayer::RequireFamilyMotionList() {
    if (!familyList.empty())
        return;
    familyList.push_back(this);
    GetFamilyMotionList(familyList);
}

namespace {

// Position of a label in a player's "layerIndexMap", when it names one of its layers.
bool labelPosition(const MMotionPlayer* p, const char* label, unsigned* position) {
    // position is written only on success, so callers must not read it after false.
    if (p->layerCount <= 1 || p->layerIndexMap.type() != PSB_TYPE_OBJECT)
        return false;
    PSBValue v;
    if (!p->layerIndexMap.findMember(label, &v))
        return false;
    int pos = v.asInt();
    if (pos < 0 || static_cast<unsigned>(pos) + 1 >= p->layerCount)
        return false;
    *position = static_cast<unsigned>(pos);
    return true;
}

} // namespace

// Takes the first match in family order, which prefers this player over its descendants. On
// failure *id is left untouched.
bool MMotionPlayer::FindLayerId(const char* label, unsigned* id, bool family) {
    std::vector<unsigned> ids;
    collectLabelIds(label, family, true, &ids);
    if (ids.empty())
        return false;
    *id = ids[0];
    return true;
}

bool MMotionPlayer::FindLayerId(const std::string& label, unsigned* id, bool family) {
    return FindLayerId(label.c_str(), id, family);
}

void MMotionPlayer::FindLayerIdList(const std::string& label, std::vector<unsigned>* out, bool family) {
    out->clear();
    collectLabelIds(label.c_str(), family, false, out);
}

// A family id is the layer counts of the players before it plus the local index. If the root has 5
// layers, position 2 in the next player gives 5 + 2 + 1 = 8, and GetLayer turns 8 back into index
// 3 of that player.
void MMotionPlayer::collectLabelIds(const char* label, bool family, bool firstOnly,
                                    std::vector<unsigned>* out) {
    unsigned position;
    if (!family) {
        if (labelPosition(this, label, &position))
            out->push_back(position + 1);
        return;
    }
    RequireFamilyMotionList();
    unsigned offset = 0;
    for (const MMotionPlayer* p : familyList) {
        if (labelPosition(p, label, &position)) {
            out->push_back(offset + position + 1);
            if (firstOnly)
                return;
        }
        offset += p->layerCount;
    }
}

void MMotionPlayer::FindTypicalLayerIdList(layer_type type, std::vector<unsigned>* out, bool family) {
    out->clear();
    auto collect = [type, out](const MMotionPlayer* p, unsigned offset) {
        const motion::vector<unsigned>* list = nullptr;
        switch (type) {
        case layer_shape:
            list = &p->shapeLayers;
            break;
        case layer_motion:
            list = &p->motionLayers;
            break;
        case layer_particle:
            list = &p->particleLayers;
            break;
        case layer_camera:
            list = &p->cameraLayers;
            break;
        case layer_model:
            list = &p->modelLayers;
            break;
        case layer_anchor:
            list = &p->anchorLayers;
            break;
        case layer_feedback:
            list = &p->feedbackLayers;
            break;
        default:
            break;
        }
        if (list) {
            for (unsigned id : *list)
                out->push_back(id + offset);
            return;
        }
        // Types without a list of their own are found by scanning; the scan starts at 1 because
        // the root is not reported.
        for (unsigned id = 1; id < p->layerCount; ++id)
            if (p->layers[id].type == type)
                out->push_back(id + offset);
    };
    if (!family) {
        collect(this, 0);
        return;
    }
    RequireFamilyMotionList();
    unsigned offset = 0;
    for (const MMotionPlayer* p : familyList) {
        collect(p, offset);
        offset += p->layerCount;
    }
}

// Takes off each player's layer count until the id falls inside one. An id past the end returns
// null and leaves *holder unwritten.
MMotionPlayer::LayerInfo* MMotionPlayer::GetLayer(unsigned id, MMotionPlayer** holder) {
    RequireFamilyMotionList();
    for (MMotionPlayer* p : familyList) {
        if (id < p->layerCount) {
            if (holder)
                *holder = p;
            return &p->layers[id];
        }
        id -= p->layerCount;
    }
    return nullptr;
}

MMotionPlayer::layer_type MMotionPlayer::GetLayerType(unsigned id) {
    LayerInfo* layer = GetLayer(id);
    // An unknown id gives -1, so callers have to test for it before using the type.
    return layer ? layer->type : static_cast<layer_type>(-1);
}

MMotionPlayer::LayerParam* MMotionPlayer::GetLayerParam(unsigned id) {
    LayerInfo* layer = GetLayer(id);
    return layer ? &layer->frameParam : nullptr;
}

MMotionPlayer::ShapeParam* MMotionPlayer::GetShapeParam(unsigned id) {
    LayerInfo* layer = GetLayer(id);
    return layer && layer->type == layer_shape ? layer->extAs<ShapeParam>() : nullptr;
}

MMotionPlayer* MMotionPlayer::GetMotion(unsigned id) {
    LayerInfo* layer = GetLayer(id);
    return layer ? layer->childPlayer() : nullptr;
}

MMotionPlayer::LayerParam* MMotionPlayer::GetLayerUserParam(unsigned id) {
    LayerInfo* layer = GetLayer(id);
    if (!layer)
        return nullptr;
    // The caller writes through the returned pointer unseen, so the layer is marked as changed up
    // front, even if the caller only reads.
    layer->userParam.changed = true;
    return &layer->userParam;
}

const char* MMotionPlayer::GetLayerName(unsigned id) {
    if (id == 0)
        return "";
    LayerInfo* layer = GetLayer(id);
    return layer ? layer->label : "";
}

// Climbs the parent indices to the root and puts each label in front, giving for example
// /arm/hand. The id is local to this player, not a family id.
motion::string MMotionPlayer::GetLayerPath(unsigned id) const {
    motion::string path;
    if (id == 0 || id >= layerCount)
        return path;
    for (unsigned c = id; c != 0 && c < layers.size(); c = layers[c].parentIndex)
        path.insert(0, motion::string("/") + layers[c].label);
    return path;
}

void MMotionPlayer::GetLayerNames(std::vector<std::string>* out, const char* filter, bool family) {
    out->clear();
    auto collect = [out, filter](const MMotionPlayer* p) {
        if (p->layerCount <= 1 || p->layerIndexMap.type() != PSB_TYPE_OBJECT)
            return;
        std::vector<std::string> names;
        p->layerIndexMap.getMemberNames(&names);
        // An empty filter accepts every name; otherwise the name must contain it somewhere.
        for (std::string& name : names)
            if (!*filter || name.find(filter) != std::string::npos)
                out->push_back(std::move(name));
    };
    if (!family) {
        collect(this);
        return;
    }
    RequireFamilyMotionList();
    for (const MMotionPlayer* p : familyList)
        collect(p);
    // Players may share names, and unique removes only neighbouring duplicates, so the sort has to
    // come first. Without family the map's own order is kept.
    std::sort(out->begin(), out->end());
    out->erase(std::unique(out->begin(), out->end()), out->end());
}

void MMotionPlayer::GetLayerNames(std::vector<std::string>* out, const std::string& filter, bool family) {
    GetLayerNames(out, filter.c_str(), family);
}

// Looks at every layer of the family, roots included.
bool MMotionPlayer::IsModified() {
    RequireFamilyMotionList();
    for (const MMotionPlayer* p : familyList)
        for (unsigned id = 0; id < p->layerCount; ++id)
            if (p->layers[id].touched)
                return true;
    return false;
}

namespace {

// The sign tells on which side of the line through a and b the point lies; 0 means on the line.
float edge(const float* a, const float* b, float px, float py) {
    return (py - a[1]) * (a[0] - b[0]) + (px - a[0]) * (b[1] - a[1]);
}

bool shapeContains(const MMotionPlayer::ShapeParam* s, float x, float y) {
    const float* v = s->values;
    switch (s->shape) {
    case 1: {
        float dx = x - v[0], dy = y - v[1];
        // Comparing squares avoids a root; the rim counts as inside.
        return dx * dx + dy * dy <= v[2] * v[2];
    }
    case 2:
        // Left and top edges belong to the rectangle, right and bottom do not, so two rectangles
        // sharing an edge never both claim a point.
        return v[0] <= x && x < v[2] && v[1] <= y && y < v[3];
    case 3: {
        const float *p0 = v, *p1 = v + 2, *p2 = v + 4, *p3 = v + 6;
        // The side of p1 relative to the diagonal gives the winding, so corners may run either way
        // round. For corners (0,0), (10,0), (10,10), (0,10) the sign is 1, and the point (5,5)
        // gives -50 on all four edges: inside. This test needs a convex shape.
        float sign = edge(p0, p2, p1[0], p1[1]) >= 0 ? 1.0f : -1.0f;
        return edge(p0, p1, x, y) * sign <= 0 && edge(p1, p2, x, y) * sign <= 0 &&
               edge(p2, p3, x, y) * sign <= 0 && edge(p3, p0, x, y) * sign <= 0;
    }
    default:
        return false;
    }
}

} // namespace

// The point is compared with the stored shape values as they are, with no conversion between
// players.
bool MMotionPlayer::Contains(float x, float y, bool family) {
    auto hit = [x, y](const MMotionPlayer* p) {
        for (unsigned id : p->shapeLayers)
            if (const auto* shape = p->layers[id].extAs<ShapeParam>())
                if (shapeContains(shape, x, y))
                    return true;
        return false;
    };
    if (!family)
        return hit(this);
    RequireFamilyMotionList();
    for (const MMotionPlayer* p : familyList)
        if (hit(p))
            return true;
    return false;
}

bool MMotionPlayer::Contains(MPointTemplate<float> p, bool family) {
    return Contains(p.x, p.y, family);
}

float MMotionPlayer::FindTag(const char* label) const {
    if (motion.type() == PSB_TYPE_NONE)
        return -1.0f;
    PSBValue tags = tagList.list;
    for (unsigned i = 0; i < tags.size(); ++i) {
        PSBValue tag = tags[i];
        // Only elements of type 1 count, and the first matching label wins. Since -1 stands for
        // not found, SetTickCountForTag ignores negative results.
        if (tag["type"].asInt() == 1 && std::strcmp(tag["content"]["label"].asString(), label) == 0)
            return tag["time"].asFloat();
    }
    return -1.0f;
}
