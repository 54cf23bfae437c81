#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shop {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers = {};
    /// With one it is a POST. That follows no redirect, which could take its headers to another host.
    std::optional<std::string> body = {};
    /// For all of it, from looking up the host to the last byte. A blocking request holds the game up for as
    /// long.
    float seconds = 3;
    std::size_t mostBytes = std::size_t{256} * 1024;
};

struct HttpReply {
    int status = 0;
    std::string body = {};
    std::string failure = {};  ///< Why there is no whole reply; empty when there is.

    bool IsSuccess() const { return failure.empty() && status >= 200 && status < 300; }
};

/// A request under way. Destroying it abandons the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Gets on with it as far as it can without waiting. Nothing until it has ended.
    virtual std::optional<HttpReply> Poll() = 0;
    virtual HttpReply WaitForReply() = 0;
};

/// One whose reply is known from the start.
class EndedTransfer : public HttpTransfer {
public:
    explicit EndedTransfer(HttpReply reply) : reply_(std::move(reply)) {}

    std::optional<HttpReply> Poll() override { return reply_; }
    HttpReply WaitForReply() override { return reply_; }

private:
    HttpReply reply_;
};

/// The device that reaches the web. It speaks only http and https, in redirects too, checks certificates, and
/// refuses a header with a line break.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Readies in the background what a first request needs, for a scene that may soon make one: getting it
    /// ready holds the game's other threads up now and then, for longer than a frame in play may take.
    virtual void Prepare() {}
    virtual std::unique_ptr<HttpTransfer> Begin(const HttpRequest& request) = 0;
};

}  // namespace shop
