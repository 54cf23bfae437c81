#pragma once

#include <future>
#include <string>

#include "foundation/singleton.h"
#include "platform/platform.h"

namespace shop {

class ViewItemDisplay;

/// Tells a grown-up that this computer could not open a link, and where a page of the game's own is, so
/// that it can be opened by hand.
class LinkNotice : public Singleton<LinkNotice> {
public:
    Ref<ViewItemDisplay> view;   ///< Without it, the failure is only logged.
    Ref<SceneObject> linkWords;  ///< For a link elsewhere,
    Ref<SceneObject> pageWords;  ///< and for a page of the game's own, which holds the `pagePlace`.
    Ref<Text> pagePlace;

    /// Opens `link`, which is the page at `place` when that is not empty.
    static void Open(const std::string& link, const std::string& place = {});
    void Say(const std::string& place = {});

private:
    void OnFrame() override;

    NotCopied<std::future<bool>> answer_;
    std::string asked_;  ///< The place that goes with the answer.
    double askedAt_ = 0;
};

}  // namespace shop
