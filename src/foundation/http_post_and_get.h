#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_client.h"
#include "platform/time/routine.h"

namespace shop {

/// The text of a web request, which a routine awaits across frames while the request goes on:
/// `const std::string reply = co_await HttpPostAndGet::HttpGet(url, data);`. No frame waits for the network.
class WebText {
public:
    explicit WebText(std::unique_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

    bool await_ready() { return HasArrived(); }
    /// The awaiter lives in the routine's own frame, so it outlasts the question.
    void await_suspend(Routine::Coroutine coroutine) {
        coroutine.promise().isReady = [this] { return HasArrived(); };
    }
    /// The body of a success; "" for any failure.
    std::string await_resume() { return reply_->IsSuccess() ? std::move(reply_->body) : ""; }

private:
    bool HasArrived() {
        if (!reply_) reply_ = transfer_->Poll();
        return reply_.has_value();
    }

    std::unique_ptr<HttpTransfer> transfer_;
    std::optional<HttpReply> reply_;
};

/// Web requests. The POSTs hold the game up until their reply is there, for a few seconds at most.
class HttpPostAndGet {
public:
    /// `data` is the query. Any failure gives "".
    static WebText HttpGet(const std::string& url, const std::string& data);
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
