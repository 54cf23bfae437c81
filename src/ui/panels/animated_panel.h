#pragma once

#include <vector>

#include "platform/platform.h"
#include "ui/panels/ui_animation.h"

namespace shop {

/// Where an item of a panel rests: what its animations leave from and come back to.
struct ItemInfo {
    explicit ItemInfo(Ref<SceneObject> item);

    static Ref<AlphaGroup> GetCanvasGroup(Ref<SceneObject> object) { return object->GetOrAdd<AlphaGroup>(); }

    Ref<SceneObject> go;
    Vec3 startPosition;
    Vec3 startRotation;
    Vec3 startScale;
    float startAlpha;
};

/// Items that come and go in the same way.
struct ViewItem {
    Refs<SceneObject> itemGameObjects;
    std::vector<ItemInfo> itemInfos;
    UIAnimation inAnim{UIAnimation::Type::In};
    UIAnimation outAnim{UIAnimation::Type::Out};

    void UsePresets(DisplayAnimType type);
    void CaptureRestStates();
    void DropDestroyedItems();
    void SetAlpha(float alpha) const;
};

/// These switch the emitters' objects on and off as well.
void StartParticles(const Refs<ParticleSystem>& systems);
void PutAwayParticles(const Refs<ParticleSystem>& systems);

/// Something that comes and goes without ever being cut short: one request runs at a time, and of those that
/// arrive meanwhile only the newest runs after it.
class AnimatedPanel : public Extends<AnimatedPanel> {
public:
    enum class Request { Show, Hide };

    std::vector<Request> actions;  ///< The waiting requests.
    bool isAnimPlaying = false;

    void PlayNextAction();
    void CurrentActionEnd();

    /// Switches the colliders of a subtree, apart from the `ViewDisplay`s in it, which see to their own.
    static void ColliderEnable(Ref<SceneObject> parent, bool enable);
    /// Plays every channel of `animation` on an item. Returns the tween that ends last, if there is any.
    static Tween PlayAnimation(const ItemInfo& itemInfo, const UIAnimation& animation, float delayTime,
                               bool instant = false);

protected:
    /// As `PlayAnimation`, with the tweens of all channels, the one that ends last at the back.
    static std::vector<Tween> PlayChannels(const ItemInfo& itemInfo, const UIAnimation& animation,
                                           float delayTime, bool instant = false);

    void Enqueue(Request request);
    /// Forgets the running request and the waiting ones.
    void ResetQueue();
    /// A hidden panel also lets touches through.
    void SetVisible(bool visible);

private:
    virtual void RunShow() = 0;
    virtual void RunHide() = 0;
};

}  // namespace shop
