#pragma once

#include <memory>

#include "platform/net/http_client.h"

namespace shop::desktop {

/// It loads libcurl when first asked, since most runs make no request and the library brings thirty others,
/// and on another thread, since that takes longer than a frame.
std::shared_ptr<HttpClient> MakeCurlClient();

}  // namespace shop::desktop
