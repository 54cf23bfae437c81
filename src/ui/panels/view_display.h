#pragma once

#include <optional>
#include <string>

#include "ui/panels/animated_panel.h"

namespace shop {

/// A panel whose items appear group after group, and leave in the reverse order. Its groups are the children
/// named "group_…", and the ending of a group's name says how its items move.
class ViewDisplay : public Extends<ViewDisplay, AnimatedPanel> {
public:
    using FinishDelegate = Callback;

    std::vector<ViewItem> viewItems;
    int currentIndex = 0;  ///< The next group to show or hide.
    bool HideAtStart = true;
    bool AutoGetItems = true;
    bool UseStartPos = false;  ///< Moves the panel onto its anchor on creation.
    FinishDelegate finishDelegate;
    int defaultAnimIndex = 0;  ///< For "move" groups: 0 slides, 1 slides with a flip.
    float SoundDelayTime = 0.1f;
    float delayTimeCoefficient = 0.25f;  ///< Between the items of a group.
    std::string startName = "group_";
    std::string moveKey = "move";
    std::string moveRight = "moveright";
    std::string fadeKey = "fade";
    std::string fadeFastKey = "fadefast";
    std::string springKey = "spring";
    /// Otherwise a group appears as soon as the last item before it begins to move.
    bool playNextGroupWhenFinish = false;

    CALLABLE_BY_NAME(Show, Hide, HideImmediately, CurrentActionEnd)

    bool isShowing() const;
    float delayTime() const { return delayTimeCoefficient; }

    /// These do nothing when, by their turn, the panel is in that state already.
    void Show() { Enqueue(Request::Show); }
    void Hide() { Enqueue(Request::Hide); }
    /// A running request goes on to its end.
    void HideImmediately();

    void GetItems();
    /// Appends the groups found among the children.
    void UpdateItem();
    void Init();

private:
    void OnCreate() override;
    void RunShow() override;
    void RunHide() override;

    std::optional<DisplayAnimType> PresetFor(const std::string& name) const;
    /// Takes the group at `currentIndex` and moves on by `step`, passing over empty ones. Null at the end.
    const ViewItem* TakeGroup(int step);
    void ShowNextGroup();
    void HideNextGroup();
    void End();
    void HideEnd();
    void StopParticles();
};

}  // namespace shop
