#pragma once

#include "platform/scene/component.h"

namespace shop {

/// The way from a side game back to the fairground, for a button and for the back key.
class FairgroundExit : public Extends<FairgroundExit> {
public:
    static constexpr char kScene[] = "LevelMap";

    /// Drops whatever the game still had planned.
    void Leave();

private:
    void OnFrame() override;
};

}  // namespace shop
