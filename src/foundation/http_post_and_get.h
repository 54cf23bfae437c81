#pragma once

#include <string>

#include "platform/net/http_client.h"

namespace shop {

/// Web requests that hold the game up until their reply is there, for a few seconds at most.
class HttpPostAndGet {
public:
    /// `data` is the query. Any failure gives "".
    static std::string HttpGet(const std::string& url, const std::string& data);
    /// An error status gives "H" and the error's body. Throws when there is no reply at all.
    static std::string HttpPost(const std::string& url, const std::string& data,
                                const std::string& headermessage);
    /// Adds the headers of "name=value&name=value". Throws for a part without "=".
    static void AddMessage(const std::string& headermessage, HttpRequest& request);
    /// Sends `headermessage` as the body, and never `data`. Any failure is logged and gives "".
    static std::string HttpFormPost(const std::string& url, const std::string& data,
                                    const std::string& headermessage, const std::string& token);
};

}  // namespace shop
