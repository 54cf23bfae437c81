#pragma once

#include "foundation/singleton.h"
#include "platform/platform.h"

namespace shop {

/// The scene's puff of smoke, which covers a thing while it changes.
class SmokeOcclude : public Singleton<SmokeOcclude> {
public:
    Event<> finEvent;

    void Show(float scale);
    void Show(Vec3 position, float scale);
    void Hide();
    void ShowTest() { Show(1); }
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Hide, ShowTest, Finish)

private:
    void OnStart() override;
};

}  // namespace shop
