#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_client.h"
#include "platform/platform.h"
#include "services/recommended/app_list.h"

namespace shop {

/// One recommended game: its icon and name, which open it when tapped.
class RecommendedGameDisplayItem : public Extends<RecommendedGameDisplayItem> {
public:
    Ref<Image> image;
    Ref<Text> txt;
    std::string link;

    void Click();
    void ChangeData(const std::string& appName, const std::string& link);
    void ChangeData(Picture picture) { image->picture = std::move(picture); }

    /// The name and link at once, and the icon when it has arrived.
    void Fill(const ListedApp& app);
    /// Back to the picture that the scene gave it, with no name or link.
    void Empty();

private:
    void OnCreate() override { blank_ = image->picture; }
    void OnStart() override;
    void OnFrame() override;

    Picture blank_;
    /// The slot's own, so that an icon never lands on another game, or in a scene that has been left.
    NotCopied<std::unique_ptr<HttpTransfer>> icon_;
    /// The icon that has arrived, decoded on another thread so that no frame waits for it. Dropping it waits
    /// for the decoding to end.
    NotCopied<std::future<std::optional<Bitmap>>> decoding_;
};

}  // namespace shop
