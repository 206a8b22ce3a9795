#pragma once
// The hub between motion archives, motion players and the drawing back end: archive
// registry and texture creation, motion and source lookup, layer unique ids, the draw
// list of the current frame and the settings every player reads.

#include "motion/MFactorEntity.h"
#include "motion/MFrameKeys.h"
#include "motion/MTemplates.h"
#include "motion/MotionAllocator.h"
#include "psb/PSBObject.h"
#include "psb/PSBValue.h"

#include <string>
#include <vector>

struct MMotionBezierPatchParam;
struct MMotionMeshCache;

struct MScreenSize {
    float width = 0;
    float height = 0;
    float originX = 0;
    float originY = 0;
};

struct MStereovisionProfile {
    float fov = 0;
    float f_level = 0;
    float len_disp = 0;
    float dist_e2d = 0;
    float dist_eye = 0;
    float eye_angle_ltd = 0;
};

// The 4 x 4 control grid of the undeformed bezier patch: point i = ((i mod 4) / 3, (i div 4) / 3).
extern const MPointTemplate<float> gUnitPatchPoints[16];

class MMotionManager {
public:
    struct SourceInfo {
        PSBValue icon;
        int texture = 0;
    };

    struct ArchiveInfo {
        int id = 0;
        int refCount = 0;
        const PSBObject* archive = nullptr;
        motion::map<motion::string, SourceInfo> sources;
        MFrameKeys frameKeys;
    };

    struct SourceIconInfo {
        int texture = 0;
        int attr = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        float originX = 0;
        float originY = 0;
    };

    // A share of a Bernstein table; the map is where the table is cached.
    class FactorRef {
    public:
        FactorRef() = default;
        explicit FactorRef(MFactorEntityMap* map);
        FactorRef(const FactorRef& other);
        FactorRef& operator=(const FactorRef& other);
        ~FactorRef();

        void setDivision(unsigned division);
        const MFactorEntity::FactorUnit* factorAt(unsigned i) const { return entity->FactorAt(i); }

        MFactorEntity* entity = nullptr;
        MFactorEntityMap* map = nullptr;
    };

    // What EvalBezierPatch reads; the player's patch record begins with it.
    struct BezierPatchInfo {
        FactorRef columnFactors;
        FactorRef rowFactors;
        unsigned columns = 0;
        unsigned rows = 0;
        const motion::vector<MPointTemplate<float>>* points = nullptr;
    };

    // One drawable layer of the current frame, filled by its player.
    struct FrameInfo {
        bool blank = false;
        unsigned layerId = 0;
        float priority = 0;
        unsigned blendMode = 0;
        m_color_filter_t colorFilter = 0;
        unsigned colorFilterParam = 0;
        unsigned emissiveColor = 0;
        float ambientFactor = 0;
        float z = 0;
        int texture = 0;
        unsigned drawFlags = 0;
        float srcRect[4] = {0, 0, 0, 0};
        unsigned opacity = 0;
        unsigned colors[4] = {0, 0, 0, 0};
        int triPriority = 0;
        int plane = 0;
        const float* clipRect = nullptr;
        MMotionBezierPatchParam* patch = nullptr;
        MMotionMeshCache* mesh = nullptr;
        unsigned maskFlags = 0;
        FrameInfo* mask = nullptr;
        motion::vector<FrameInfo*> members;
    };

    // Model-layer draw record; nothing in this runtime fills one.
    struct ModelInfo {
        unsigned reserved = 0;
    };

    MMotionManager();
    virtual ~MMotionManager();
    MMotionManager(const MMotionManager&) = delete;
    MMotionManager& operator=(const MMotionManager&) = delete;

    static void* operator new(size_t size) { return motion::allocateBytes(size); }
    static void operator delete(void* p) noexcept { MotionFree(p); }

    // The seam to the drawing back end.
    virtual int OnNewTex(PSBValue texture) = 0;
    virtual void OnDeleteTex(int texture) = 0;
    virtual void OnDrawLayer() = 0;
    virtual void OnGroundCorrection(const MVectorTemplate<float>* previous, MVectorTemplate<float>* current,
                                    const MVectorTemplate<float>* parent, int* state);
    virtual float PassedFrame() = 0;
    virtual float Random() = 0;
    virtual void RequireFeedback();
    virtual bool HasFeedbackImage() const;
    virtual void FetchFeedbackImage(SourceIconInfo* info) const;

    // Archives.
    int RegisterArchive(const PSBObject* archive);
    void UnregisterArchive(int id);
    void UnregisterArchive(const PSBObject* archive);
    static bool IsValidArchive(const PSBObject* archive);
    static void ExtractScreenSizeFromArchive(const PSBObject* archive, MScreenSize* out);
    static void ExtractStereovisionProfileFromArchive(const PSBObject* archive, MStereovisionProfile* out);

    // Lookups.
    bool FindMotion(const char* chara, const char* motion, PSBValue* out, PSBValue hint) const;
    bool FindSource(const char* name, PSBValue* out) const;
    bool FindSourceIcon(const char* source, const char* icon, SourceIconInfo* out, PSBValue hint) const;
    void GetReferenceProjectFileList(const std::string& chara, const std::string& motion,
                                     std::vector<std::string>* out) const;
    void GetReferenceModelFileList(const std::string& chara, const std::string& motion,
                                   std::vector<std::string>* out) const;

    // Layer ids unique across every player of this manager; 0 is never handed out.
    unsigned RequireLayerUniqId();
    void ReleaseLayerUniqId(unsigned id);

    // Draw collection of the current frame.
    void DrawFrame(FrameInfo* frame) { frameList.push_back(frame); }
    void DrawModel(ModelInfo* model) { modelList.push_back(model); }
    const motion::vector<FrameInfo*>& GetFrameList() const { return frameList; }
    const motion::vector<ModelInfo*>& GetModelList() const { return modelList; }
    // Sorts the frame list, draws it through OnDrawLayer and empties both lists.
    void Draw();
    static bool FrameCompare(const FrameInfo* a, const FrameInfo* b);

    // Settings players read.
    void SetDirectionOffset(float degrees);
    float DirectionOffset() const { return directionOffset; }
    void SetZFactor(float factor) { zFactor = factor; }
    float ZFactor() const { return zFactor; }
    void SetCoordAlignmentToInteger(bool align) { coordAlignmentToInteger = align; }
    bool IsCoordAlignmentToInteger() const { return coordAlignmentToInteger; }

    // Grid helpers of meshes and vertex colours.
    static void EvalMeshDivision(const MPointTemplate<float>* corners4, unsigned columns, unsigned rows,
                                 motion::vector<MPointTemplate<float>>& out);
    static void EvalBezierPatch(BezierPatchInfo& patch, motion::vector<MPointTemplate<float>>& out,
                                const float* forward4, MPointTemplate<float> origin);
    static void EvalVertexColorDivision(const unsigned* colors4, motion::vector<unsigned>& out,
                                        unsigned columns, unsigned rows);

    const motion::vector<ArchiveInfo>& Archives() const { return archives; }
    // The frame member keys of a registered archive; null for any other.
    const MFrameKeys* FrameKeysOf(const PSBObject* archive) const {
        for (const ArchiveInfo& info : archives)
            if (info.archive == archive)
                return &info.frameKeys;
        return nullptr;
    }

protected:
    motion::vector<ArchiveInfo> archives;
    motion::vector<FrameInfo*> frameList;
    motion::vector<ModelInfo*> modelList;
    // Scratch of the stable sort in Draw, kept from frame to frame.
    motion::vector<FrameInfo*> sortBuffer;
    float directionOffset = 0;
    int nextArchiveId = 0;
    unsigned nextLayerUniqId = 1;
    motion::set<unsigned> layerUniqIds;
    bool coordAlignmentToInteger = false;
    float zFactor = 0;

private:
    const ArchiveInfo* findSourceIn(const ArchiveInfo& info, const char* source, const char* icon,
                                    PSBValue* iconValue) const;
    void referenceList(const std::string& chara, const std::string& motion, const char* key,
                       std::vector<std::string>* out) const;
};
