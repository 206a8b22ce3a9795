#pragma once
// Key ids of the frame members of one archive, resolved when the archive is registered:
// frames, decoded over and over while motions play, then find their members by id instead of
// walking the archive's name table for every member.

#include "psb/PSBValue.h"

class PSBObject;

struct MFrameKeys {
    enum Name : unsigned {
        kTime,
        kType,
        kContent,
        kMask,
        kAct,
        kSrc,
        kIcon,
        kOx,
        kOy,
        kCoord,
        kOpa,
        kBm,
        kColor,
        kFx,
        kFy,
        kAngle,
        kZx,
        kZy,
        kSx,
        kSy,
        kTi,
        kCcc,
        kOcc,
        kAcc,
        kZcc,
        kScc,
        kCp,
        kMesh,
        kCc,
        kBp,
        kCount
    };

    void resolve(const PSBObject* archive);

    // What object[name] answers; by name when there are no resolved keys.
    static PSBValue member(const MFrameKeys* keys, const PSBValue& object, Name name) {
        if (!keys)
            return object[nameOf(name)];
        PSBValue out;
        if (keys->found[name])
            object.findMemberById(keys->id[name], &out);
        return out;
    }
    static const char* nameOf(Name name);

    unsigned id[kCount] = {};
    bool found[kCount] = {};
    // The root's "easing" list, which frame easings index.
    PSBValue easings;
};
