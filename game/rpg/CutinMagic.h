#pragma once
// The magic circle of Zud's cut-in: it opens into a flat ellipse, holds, and fades as it widens.

#include "engine/Color.h"
#include "engine/Node.h"

class CutinMagic : public engine::Node {
public:
    static CutinMagic* create(const engine::Color3B& colour);
    void setInit(const engine::Color3B& colour);

    void startZudParticleMagic(bool remove);

    virtual int getUnique() const { return unique_; }
    virtual CutinMagic* setUnique(int code);

private:
    CutinMagic() = default;

    int unique_ = 0;
};
