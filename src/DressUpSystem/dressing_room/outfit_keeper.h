#pragma once

#include "platform/platform.h"

namespace shop {

class HuanZhuangGameManager;

/// Sees that nothing is lost in the dressing room: a purchase is stored as it is made, and the outfit as soon
/// as the scene begins to change, whatever the way out.
class OutfitKeeper : public Extends<OutfitKeeper> {
public:
    Ref<HuanZhuangGameManager> room;

    /// Only whole paintings can be stored, so of each type the one most in view is completed and the rest go.
    void SettlePaintings();

private:
    void OnStart() override;
    void OnLateFrame() override;

    std::size_t purchases_ = 0;
    bool wasLoading_ = false;
};

}  // namespace shop
