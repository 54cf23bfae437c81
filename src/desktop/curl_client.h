#pragma once

#include <memory>

#include "platform/net/http_client.h"

namespace shop::desktop {

/// It loads libcurl at its first request, since most runs make none and the library brings thirty others.
std::shared_ptr<HttpClient> MakeCurlClient();

}  // namespace shop::desktop
