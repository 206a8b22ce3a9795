/*
 * Keeps the registry of motion archives, answers motion and source lookups over it, hands out
 * layer ids and sorts the collected frames for drawing. RegisterArchive creates textures through
 * OnNewTex and stores them by source name; FindSourceIcon reads them from there, and
 * UnregisterArchive passes them to OnDeleteTex once the last registration is gone. Lookups walk
 * the archives in registration order, after the hint root where one is given. Draw reads the
 * collected frame pointers, so the frames must stay alive until it returns.
 */
#include "motion/MMotionManager.h"

#include "motion/MotionLog.h"

#include <cmath>
#include <cstring>

const MPointTemplate<float> gUnitPatchPoints[16] = {
    {0.0f, 0.0f},     {1.0f / 3, 0.0f},     {2.0f / 3, 0.0f},     {1.0f, 0.0f},
    {0.0f, 1.0f / 3}, {1.0f / 3, 1.0f / 3}, {2.0f / 3, 1.0f / 3}, {1.0f, 1.0f / 3},
    {0.0f, 2.0f / 3}, {1.0f / 3, 2.0f / 3}, {2.0f / 3, 2.0f / 3}, {1.0f, 2.0f / 3},
    {0.0f, 1.0f},     {1.0f / 3, 1.0f},     {2.0f / 3, 1.0f},     {1.0f, 1.0f},
};

namespace {

constexpr float kArchiveVersion = 3.03f;

// The motion value of chara/motion inside one archive root, if it is there.
bool lookupMotion(PSBValue root, const char* chara, const char* motion, PSBValue* out) {
    PSBValue character;
    if (!root["object"].findMember(chara, &character))
        return false;
    return character["motion"].findMember(motion, out);
}

} // namespace

MMotionManager::MMotionManager() {
    // Seeding 0 makes RequireLayerUniqId skip it even when the counter wraps round to 0;
    // ReleaseLayerUniqId leaves it in the set for the same reason.
    layerUniqIds.insert(0);
}

MMotionManager::~MMotionManager() = default;

void MMotionManager::OnGroundCorrection(const MVectorTemplate<float>*, MVectorTemplate<float>*,
                                        const MVectorTemplate<float>*, int*) {}
void MMotionManager::RequireFeedback() {}
bool MMotionManager::HasFeedbackImage() const {
    return false;
}
void MMotionManager::FetchFeedbackImage(SourceIconInfo*) const {}

int MMotionManager::RegisterArchive(const PSBObject* archive) {
    PSBValue root = archive->root();
    PSBValue id;
    // A mismatch is only logged and registration goes on. An archive whose id is not "motion"
    // skips the check altogether.
    if (root.findMember("id", &id) && std::strcmp(id.asString(), "motion") == 0) {
        const char* spec = root["spec"].asString();
        PSBValue version = root["version"];
        bool specOk = std::strcmp(spec, "and") == 0 || std::strcmp(spec, "common") == 0;
        bool versionOk = version.type() != PSB_TYPE_NONE && version.asFloat() == kArchiveVersion;
        if (!specOk || !versionOk)
            MOTION_LOG("archive \"%s\": spec \"%s\", version %.2f (expected \"and\" or \"common\", %.2f)",
                       root["label"].asString(), spec, static_cast<double>(version.asFloat()),
                       static_cast<double>(kArchiveVersion));
    }
    // Registering the same pointer again adds a reference and returns the old id, so its textures
    // are created once. Each registration needs its own UnregisterArchive.
    for (ArchiveInfo& info : archives) {
        if (info.archive == archive) {
            ++info.refCount;
            return info.id;
        }
    }
    ArchiveInfo info;
    // Ids count up from 0, so 0 is a valid archive id and not a failure mark.
    info.id = nextArchiveId++;
    info.refCount = 1;
    // Only the pointer is kept and later lookups call root() on it, so the archive must outlive
    // its registration.
    info.archive = archive;
    info.frameKeys.resolve(archive);
    PSBValue sources = root["source"];
    std::vector<std::string> names;
    sources.getMemberNames(&names);
    for (const std::string& name : names) {
        PSBValue source = sources[name];
        SourceInfo entry;
        entry.texture = OnNewTex(source["texture"]);
        source.findMember("icon", &entry.icon);
        info.sources[motion::string(name.c_str())] = entry;
    }
    archives.push_back(std::move(info));
    return archives.back().id;
}

void MMotionManager::UnregisterArchive(int id) {
    for (size_t i = 0; i < archives.size(); ++i) {
        if (archives[i].id != id)
            continue;
        // Compares the count before the decrement: with two registrations the first call returns
        // here and the second tears the entry down.
        if (archives[i].refCount-- >= 2)
            return;
        // The texture numbers live only in this entry's map, so they are handed back before the
        // erase.
        for (auto& source : archives[i].sources)
            OnDeleteTex(source.second.texture);
        archives.erase(archives.begin() + static_cast<long>(i));
        return;
    }
}

void MMotionManager::UnregisterArchive(const PSBObject* archive) {
    for (const ArchiveInfo& info : archives) {
        if (info.archive == archive) {
            // The call may erase the element that info refers to, so the loop must not go on after
            // it.
            UnregisterArchive(info.id);
            return;
        }
    }
}

bool MMotionManager::IsValidArchive(const PSBObject* archive) {
    PSBValue root = archive->root();
    PSBValue id;
    if (!root.findMember("id", &id) || std::strcmp(id.asString(), "motion") != 0)
        return false;
    // Stricter than RegisterArchive on the version, which must match here, but the spec is not
    // looked at.
    return root["version"].asFloat() == kArchiveVersion;
}

void MMotionManager::ExtractScreenSizeFromArchive(const PSBObject* archive, MScreenSize* out) {
    PSBValue size = archive->root()["screenSize"];
    out->width = size["width"].asFloat();
    out->height = size["height"].asFloat();
    out->originX = size["originX"].asFloat();
    out->originY = size["originY"].asFloat();
}

void MMotionManager::ExtractStereovisionProfileFromArchive(const PSBObject* archive,
                                                           MStereovisionProfile* out) {
    PSBValue profile = archive->root()["stereovisionProfile"];
    out->fov = profile["fov"].asFloat();
    out->f_level = profile["f_level"].asFloat();
    out->len_disp = profile["len_disp"].asFloat();
    out->dist_e2d = profile["dist_e2d"].asFloat();
    out->dist_eye = profile["dist_eye"].asFloat();
    out->eye_angle_ltd = profile["eye_angle_ltd"].asFloat();
}

bool MMotionManager::FindMotion(const char* chara, const char* motion, PSBValue* out, PSBValue hint) const {
    // The hint is searched as a root in its own right, whether or not its archive is registered.
    if (hint.type() != PSB_TYPE_NONE && lookupMotion(hint, chara, motion, out))
        return true;
    for (const ArchiveInfo& info : archives) {
        PSBValue root = info.archive->root();
        // The hint has already been tried above.
        if (root == hint)
            continue;
        if (lookupMotion(root, chara, motion, out))
            return true;
    }
    *out = PSBValue();
    return false;
}

bool MMotionManager::FindSource(const char* name, PSBValue* out) const {
    for (const ArchiveInfo& info : archives) {
        if (info.archive->root()["source"].findMember(name, out))
            return true;
    }
    *out = PSBValue();
    return false;
}

const MMotionManager::ArchiveInfo* MMotionManager::findSourceIn(const ArchiveInfo& info, const char* source,
                                                                const char* icon, PSBValue* iconValue) const {
    auto it = info.sources.find(motion::string(source));
    if (it == info.sources.end())
        return nullptr;
    if (!it->second.icon.findMember(icon, iconValue))
        return nullptr;
    return &info;
}

bool MMotionManager::FindSourceIcon(const char* source, const char* icon, SourceIconInfo* out,
                                    PSBValue hint) const {
    const ArchiveInfo* found = nullptr;
    PSBValue iconValue;
    for (const ArchiveInfo& info : archives) {
        // The first pass accepts only the archive whose root is the hint. If that one lacks the
        // source or the icon, the second pass takes the first archive that has both.
        if (info.archive->root() == hint && (found = findSourceIn(info, source, icon, &iconValue)))
            break;
    }
    if (!found) {
        for (const ArchiveInfo& info : archives)
            if ((found = findSourceIn(info, source, icon, &iconValue)))
                break;
    }
    if (!found)
        return false;
    // This find cannot miss, because findSourceIn has just found the same name in the same map.
    out->texture = found->sources.find(motion::string(source))->second.texture;
    PSBValue attr;
    out->attr = iconValue.findMember("attr", &attr) ? attr.asInt() : 0;
    out->originX = iconValue["originX"].asFloat();
    out->originY = iconValue["originY"].asFloat();
    out->left = iconValue["left"].asInt();
    out->top = iconValue["top"].asInt();
    out->width = iconValue["width"].asInt();
    out->height = iconValue["height"].asInt();
    return true;
}

void MMotionManager::referenceList(const std::string& chara, const std::string& motion, const char* key,
                                   std::vector<std::string>* out) const {
    // Cleared before the lookup, so an unknown motion leaves an empty list and not the caller's
    // old entries.
    out->clear();
    PSBValue found;
    if (!FindMotion(chara.c_str(), motion.c_str(), &found, PSBValue()))
        return;
    PSBValue list = found[key];
    for (unsigned i = 0; i < list.size(); ++i)
        out->push_back(list[i].asString());
}

void MMotionManager::GetReferenceProjectFileList(const std::string& chara, const std::string& motion,
                                                 std::vector<std::string>* out) const {
    referenceList(chara, motion, "referenceProjectFileList", out);
}

void MMotionManager::GetReferenceModelFileList(const std::string& chara, const std::string& motion,
                                               std::vector<std::string>* out) const {
    referenceList(chara, motion, "referenceModelFileList", out);
}

unsigned MMotionManager::RequireLayerUniqId() {
    // The set always misses some value, so this ends even after the counter wraps.
    while (layerUniqIds.count(nextLayerUniqId))
        ++nextLayerUniqId;
    layerUniqIds.insert(nextLayerUniqId);
    // The counter moves past the id just given, so released ids are not reused at once: with 1, 2
    // and 3 taken and 2 released, the next id is 4.
    return nextLayerUniqId++;
}

void MMotionManager::ReleaseLayerUniqId(unsigned id) {
    if (id != 0)
        layerUniqIds.erase(id);
}

void MMotionManager::SetDirectionOffset(float degrees) {
    if (!std::isfinite(degrees))
        degrees = 0;
    // Brings the angle into the range from 0 up to but not including 360: 725 becomes 5, and -90
    // stays -90 here and becomes 270 below.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0)
        degrees += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, and this
    // takes it back to 0.
    if (degrees >= 360.0f)
        degrees -= 360.0f;
    directionOffset = degrees;
}

// Orders by ascending z, then by ascending priority. Equal records give false both ways round,
// which the sort needs in order to keep them in the order they were added. A NaN z is neither less
// nor greater, so such a pair is decided by priority alone.
bool MMotionManager::FrameCompare(const FrameInfo* a, const FrameInfo* b) {
    if (a->z < b->z)
        return true;
    if (a->z > b->z)
        return false;
    return a->priority < b->priority;
}

namespace {

using FrameList = motion::vector<MMotionManager::FrameInfo*>;

// Stable merge sort of [first, last) of list through the scratch buffer (same size). With
// `ordered` (no NaN keys, so the order is transitive) halves already in order are not merged.
void mergeSort(FrameList& list, FrameList& buffer, size_t first, size_t last, bool ordered) {
    if (last - first < 2)
        return;
    if (last - first <= 8) {
        // Short runs: insertion sort keeps equal records in order.
        for (size_t i = first + 1; i < last; ++i) {
            MMotionManager::FrameInfo* moving = list[i];
            size_t j = i;
            for (; j > first && MMotionManager::FrameCompare(moving, list[j - 1]); --j)
                list[j] = list[j - 1];
            list[j] = moving;
        }
        return;
    }
    size_t middle = first + (last - first) / 2;
    mergeSort(list, buffer, first, middle, ordered);
    mergeSort(list, buffer, middle, last, ordered);
    // Both halves are sorted, so if the first of the right is not less than the last of the left,
    // the whole range is in order.
    if (ordered && !MMotionManager::FrameCompare(list[middle], list[middle - 1]))
        return;
    size_t i = first, j = middle, out = first;
    // The right half wins only when strictly less; on a tie the left record goes first, which
    // keeps the sort stable.
    while (i < middle && j < last)
        buffer[out++] = MMotionManager::FrameCompare(list[j], list[i]) ? list[j++] : list[i++];
    while (i < middle)
        buffer[out++] = list[i++];
    while (j < last)
        buffer[out++] = list[j++];
    for (size_t k = first; k < last; ++k)
        list[k] = buffer[k];
}

} // namespace

void MMotionManager::Draw() {
    // With nothing collected, OnDrawLayer is not called at all.
    if (frameList.empty() && modelList.empty())
        return;
    sortBuffer.resize(frameList.size());
    bool ordered = true;
    // Only NaN differs from itself, so one NaN key turns off the shortcut in mergeSort, which
    // relies on a transitive order.
    for (const FrameInfo* f : frameList)
        ordered = ordered && f->z == f->z && f->priority == f->priority;
    mergeSort(frameList, sortBuffer, 0, frameList.size(), ordered);
    OnDrawLayer();
    // Emptied only after OnDrawLayer, which can read both lists through their getters. The records
    // themselves are not freed here.
    frameList.clear();
    modelList.clear();
}
