/*
 * Turns stored animation frames into FrameInfo records and resolves the picture a frame names. The
 * head step resets the record and reads time, kind and a bit mask; the body step relies on them
 * and reads the fields the mask announces, leaving defaults elsewhere. Key lookups go through a
 * table from the manager that belongs to the frame list. Source resolution then compares the
 * frame's names with the ones last used and, on a change, finds the icon and sizes the mesh grid.
 */
#include "motion/MMotionPlayer.h"

#include <charconv>
#include <cstring>

namespace {

using K = MFrameKeys;

PSBValue member(const MFrameKeys* keys, const PSBValue& object, MFrameKeys::Name name) {
    return MFrameKeys::member(keys, object, name);
}

// A null key table is allowed; the easing is then looked up without the table's prepared easings.
MMotionPlayer::EasingRef easingOf(const MFrameKeys* keys, const PSBValue& index, MEasingEntityMap* cache) {
    return keys ? MMotionPlayer::EasingRef(index, keys->easings, cache)
                : MMotionPlayer::EasingRef(index, cache);
}

// Null equals only null, and strcmp is reached with two real strings.
bool sameText(const char* a, const char* b) {
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

// Decimal text read the same whatever the process locale says.
double parseDecimal(const motion::string& text) {
    double value = 0;
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    // from_chars does not accept a leading plus sign, so "+12.5" is advanced to "12.5" first.
    if (begin != end && *begin == '+')
        ++begin;
    // On failure value is left untouched and stays 0. Reading stops at the first character that
    // does not fit, so "12px" gives 12.
    std::from_chars(begin, end, value);
    return value;
}

} // namespace

void MMotionPlayer::FetchFrameInfoHead(const LayerInfo*, FrameInfo* frame, PSBValue frameList,
                                       unsigned index) {
    // The two sub-records belong to the layer's setup and outlive a change of frame, so their
    // pointers are saved across the reset below.
    MeshFrame* meshFrame = frame->meshFrame;
    void* typeFrame = frame->typeFrame;
    // The mesh record survives the reset, so the previous frame's easing is dropped by hand.
    if (meshFrame)
        meshFrame->easing.clear();
    *frame = FrameInfo();
    frame->empty = false;
    frame->meshFrame = meshFrame;
    frame->typeFrame = typeFrame;

    frame->index = index;
    const MFrameKeys* keys = manager->FrameKeysOf(frameList.object());
    PSBValue element = frameList[index];
    frame->time = member(keys, element, K::kTime).asFloat();
    int type = member(keys, element, K::kType).asInt();
    // An empty frame gets only its index and time; its content is not looked at.
    if (type == 0) {
        frame->empty = true;
        return;
    }
    if (type == 3)
        frame->tween = true;
    PSBValue content = member(keys, element, K::kContent);
    frame->mask = static_cast<unsigned>(member(keys, content, K::kMask).asInt());
    // act is read with the head, so it is available before the body has been fetched.
    if (frame->mask & 0x40000)
        frame->act = member(keys, content, K::kAct).asString();
}

// Expects FetchFrameInfoHead to have run on the same record and list, since it uses index, mask,
// tween and empty from there.
void MMotionPlayer::FetchFrameInfoBody(const LayerInfo* layer, FrameInfo* f, PSBValue frameList) {
    // Set before the empty test, so an empty frame counts as fetched too.
    f->fetched = true;
    if (f->empty)
        return;
    const MFrameKeys* keys = manager->FrameKeysOf(frameList.object());
    PSBValue content = member(keys, frameList[f->index], K::kContent);
    const unsigned mask = f->mask;
    const layer_type type = layer->type;

    // Defaults for fields whose mask bit is missing: neutral colour, full opacity and unit zoom.
    f->singleColor = true;
    f->opaqueColor = true;
    for (unsigned& c : f->colors)
        c = 0x808080FF;
    f->opacity = 255;
    f->blendMode = 0x10;
    f->zoomX = f->zoomY = 1.0f;

    // For these layer types the names are read without asking the mask.
    if (type == layer_object || type == layer_motion || type == layer_model || type == 11 ||
        type == layer_stencil) {
        f->src = member(keys, content, K::kSrc).asString();
        f->icon = member(keys, content, K::kIcon).asString();
    }
    if (mask & 0x1) {
        f->originX = member(keys, content, K::kOx).asFloat();
        f->originY = member(keys, content, K::kOy).asFloat();
    }
    if (mask & 0x2) {
        PSBValue coord = member(keys, content, K::kCoord);
        for (unsigned k = 0; k < 3; ++k)
            f->coord[k] = coord[k].asFloat();
    }
    if (mask & (0x400 | 0x20000 | 0x200)) {
        // Only the low eight bits are kept, so 255 stays 255 while 256 becomes 0.
        if (mask & 0x400)
            f->opacity = static_cast<unsigned>(member(keys, content, K::kOpa).asInt()) & 0xFF;
        if (mask & 0x20000)
            f->blendMode = member(keys, content, K::kBm).asInt();
        if (mask & 0x200) {
            f->opaqueColor = false;
            PSBValue color = member(keys, content, K::kColor);
            // A list gives one colour per corner; a single number is spread over the four corners.
            if (color.type() == PSB_TYPE_LIST) {
                f->singleColor = false;
                for (unsigned k = 0; k < 4; ++k)
                    f->colors[k] = static_cast<unsigned>(color[k].asInt());
            } else {
                for (unsigned& c : f->colors)
                    c = static_cast<unsigned>(color.asInt());
            }
        } else if ((f->blendMode & 0xF0) == 0) {
            // A blend mode with an empty high nibble and no colour of its own starts from white:
            // 0x02 gives 0xFFFFFFFF, while the default 0x10 keeps 0x808080FF.
            for (unsigned& c : f->colors)
                c = 0xFFFFFFFF;
        }
    }
    // 0x1FC joins the bits tested inside, so frames without flip, angle, zoom or slant skip the
    // block in one test.
    if (mask & 0x1FC) {
        if (mask & (0x4 | 0x8)) {
            f->flipX = member(keys, content, K::kFx).asBool();
            f->flipY = member(keys, content, K::kFy).asBool();
        }
        if (mask & 0x10)
            f->angle = member(keys, content, K::kAngle).asFloat();
        // Either bit reads both axes, so a frame that sets only one replaces the default of the
        // other as well.
        if (mask & (0x20 | 0x40)) {
            f->zoomX = member(keys, content, K::kZx).asFloat();
            f->zoomY = member(keys, content, K::kZy).asFloat();
        }
        if (mask & (0x80 | 0x100)) {
            f->slantX = member(keys, content, K::kSx).asFloat();
            f->slantY = member(keys, content, K::kSy).asFloat();
        }
    }
    // The caches come from the player at the top of the tree, so frames of nested players hold
    // entries in their owner's caches.
    MEasingEntityMap* easings = owner->easingCache;
    if (f->tween) {
        if (mask & 0x4000000)
            f->step = static_cast<unsigned>(member(keys, content, K::kTi).asInt());
        // One of the five bits in 0xF800 is enough to read the five easings together.
        if (mask & 0xF800) {
            f->coordEasing = easingOf(keys, member(keys, content, K::kCcc), easings);
            f->colorEasing = easingOf(keys, member(keys, content, K::kOcc), easings);
            f->angleEasing = easingOf(keys, member(keys, content, K::kAcc), easings);
            f->zoomEasing = easingOf(keys, member(keys, content, K::kZcc), easings);
            f->slantEasing = easingOf(keys, member(keys, content, K::kScc), easings);
        }
    }
    // Read outside the tween branch, so a frame without tweening can carry a path too.
    if (mask & 0x10000)
        f->coordPath = BeziersPathRef(member(keys, content, K::kCp), owner->bezierPathCache);

    // Groups are read only into the records the layer has; anything else is ignored.
    if ((mask & 0x2000000) && f->meshFrame) {
        PSBValue mesh = member(keys, content, K::kMesh);
        f->meshFrame->easing = easingOf(keys, member(keys, mesh, K::kCc), easings);
        // Cleared before bp is examined, so a mesh group without points leaves the list empty.
        f->meshFrame->points.clear();
        PSBValue bp = member(keys, mesh, K::kBp);
        if (bp.type() != PSB_TYPE_NONE) {
            f->meshFrame->points.reserve(16);
            for (unsigned k = 0; k < 16; ++k)
                f->meshFrame->points.push_back({bp[2 * k].asFloat(), bp[2 * k + 1].asFloat()});
        }
    }
    // typeFrame has no type of its own, so the tests below check the layer type as well as the
    // mask bit before casting it.
    if (!f->typeFrame)
        return;
    if ((mask & 0x80000) && type == layer_motion) {
        PSBValue group = content["motion"];
        auto* r = f->typeFrameAs<MotionFrame>();
        *r = MotionFrame();
        // The group has a mask of its own. Fields it leaves out keep the values of the fresh
        // record, which is why the record was reset first.
        unsigned inner = static_cast<unsigned>(group["mask"].asInt());
        if (inner & 0x1)
            r->flags = group["flags"].asInt();
        if (inner & 0x2)
            r->dt = group["dt"].asInt();
        if (inner & 0x8)
            r->dofst = group["dofst"].asFloat();
        if (inner & 0x4)
            r->docmpl = group["docmpl"].asBool();
        if (inner & 0x10)
            r->dtgt = group["dtgt"].asString();
        // Unlike the fields above, this one is read whatever the inner mask says.
        r->timeOffset = group["timeOffset"].asFloat();
    }
    if ((mask & 0x1000000) && type == layer_model) {
        PSBValue group = content["model"];
        auto* r = f->typeFrameAs<ModelFrame>();
        r->timeOffset = group["timeOffset"].asFloat();
        r->loop = group["loop"].asBool();
        r->dt = group["dt"].asInt();
        r->dtgt = group["dtgt"].asString();
    }
    if ((mask & 0x100000) && type == layer_particle) {
        PSBValue group = content["prt"];
        auto* r = f->typeFrameAs<ParticleFrame>();
        *r = ParticleFrame();
        // Defaults for ranges the inner mask omits. Minimum and maximum are equal, so they give a
        // fixed value until the data replaces both.
        r->fmin = r->fmax = 10.0f;
        r->zmin = r->zmax = 1.0f;
        unsigned inner = static_cast<unsigned>(group["mask"].asInt());
        if (inner & 0x1)
            r->trigger = group["trigger"].asInt();
        if (inner & 0x2) {
            r->fmin = group["fmin"].asFloat();
            r->fmax = group["fmax"].asFloat();
        }
        if (inner & 0x4) {
            r->vmin = group["vmin"].asFloat();
            r->vmax = group["vmax"].asFloat();
        }
        if (inner & 0x8) {
            r->amin = group["amin"].asFloat();
            r->amax = group["amax"].asFloat();
        }
        if (inner & 0x10) {
            r->zmin = group["zmin"].asFloat();
            r->zmax = group["zmax"].asFloat();
        }
        if (inner & 0x20)
            r->range = group["range"].asFloat();
    }
    if ((mask & 0x200000) && type == layer_camera) {
        PSBValue group = content["camera"];
        auto* r = f->typeFrameAs<CameraFrame>();
        r->fov = group["fov"].asFloat();
        r->target = group["target"].asString();
    }
    if ((mask & 0x800000) && type == layer_anchor)
        f->typeFrameAs<AnchorFrame>()->target = content["anchor"]["target"].asString();
    if ((mask & 0x8000000) && type == layer_feedback)
        f->typeFrameAs<FeedbackFrame>()->timespan = content["feedback"]["timespan"].asFloat();
}

void MMotionPlayer::FetchFrameInfo(const LayerInfo* layer, FrameInfo* frame, PSBValue frameList,
                                   unsigned index) {
    FetchFrameInfoHead(layer, frame, frameList, index);
    FetchFrameInfoBody(layer, frame, frameList);
}

// An empty frame keeps the source found before it. Unchanged names also return early, which leaves
// the icon and the grid divisions as they are.
void MMotionPlayer::FetchSourceInfo(LayerInfo* layer, SourceInfo* source, FrameInfo* frame) {
    if (frame->empty)
        return;
    if (sameText(source->src, frame->src) && sameText(source->icon, frame->icon))
        return;
    source->src = frame->src;
    source->icon = frame->icon;
    if (std::strcmp(source->src, "blank") == 0) {
        // For a blank source the icon text holds sizes: "64:32:32:16" means width 64, height 32
        // and origin (32, 16). Missing parts stay 0 and extra ones are ignored.
        motion::vector<motion::string> parts = split(motion::string(source->icon), motion::string(":"));
        double values[4] = {0, 0, 0, 0};
        for (size_t k = 0; k < 4 && k < parts.size(); ++k)
            values[k] = parseDecimal(parts[k]);
        source->found = true;
        source->blank = true;
        auto& info = source->iconInfo;
        info.attr = 0;
        // Converting a double that does not fit an int is undefined, so values out of range become
        // 0. NaN fails both comparisons and ends up as 0 too.
        info.width = static_cast<int>(values[0] > -2e9 && values[0] < 2e9 ? values[0] : 0);
        info.height = static_cast<int>(values[1] > -2e9 && values[1] < 2e9 ? values[1] : 0);
        info.originX = static_cast<float>(values[2]);
        info.originY = static_cast<float>(values[3]);
    } else {
        // When the icon is not found the names are still stored, so the search is not repeated
        // until a frame names something else.
        source->found = manager->FindSourceIcon(source->src, source->icon, &source->iconInfo, motion.root());
        source->blank = false;
    }
    if (layer->meshType == 1 && layer->meshParam && layer->meshParam->patch) {
        // The ratio is taken from the owner, so nested players follow the same setting.
        float wanted = static_cast<float>(layer->meshParam->meshDivision) * owner->meshDivisionRatio;
        // Out-of-range divisions would not fit an unsigned count.
        unsigned total =
            wanted > 0 && wanted < 4096 ? static_cast<unsigned>(wanted) : (wanted >= 4096 ? 4096 : 0);
        unsigned w = static_cast<unsigned>(source->iconInfo.width);
        unsigned h = static_cast<unsigned>(source->iconInfo.height);
        BezierPatchParam* patch = layer->meshParam->patch;
        if (w + h == 0) {
            // A zero-size source keeps a 1 x 1 grid.
            patch->columns = patch->rows = 1;
        } else {
            // Shares the divisions between the axes in proportion to the size. For 300 x 100 and a
            // total of 8, across is 6, giving 7 columns and 3 rows. The product is formed in 64
            // bits because width times total may exceed 32.
            unsigned across = static_cast<unsigned>(static_cast<unsigned long long>(w) * total / (w + h));
            // Keeps total - across from wrapping below zero when w + h has itself wrapped.
            if (across > total)
                across = total;
            patch->columns = across + 1;
            patch->rows = total - across + 1;
        }
        // The factor tables depend on the counts just set, so they are updated after both
        // branches.
        patch->columnFactors.setDivision(patch->columns);
        patch->rowFactors.setDivision(patch->rows);
    }
}
