#pragma once
// The answer balloon. Stand-in (main/WidgetStandIn.h): an answer only makes it visible.

#include "main/WidgetStandIn.h"

#include <string>

class FukidashiSprite : public WidgetStandIn {
public:
    CREATE_FUNC(FukidashiSprite);

    // Shows the answer (unless ended); the index is not used.
    void updateLabel(int /*index*/, const std::string& /*text*/) {
        if (!isEnded()) {
            setVisible(true);
        }
    }

private:
    FukidashiSprite() = default;
};
