/*
 * Builds web requests and starts them on the device's HTTP client. A GET is wrapped in a WebText
 * for a routine to await, while both POSTs share a form header and block in Send. HttpPost reports
 * failure by throwing or by an "H" before the body, HttpFormPost by a log line and an empty text.
 */
#include "foundation/http_post_and_get.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/text_tools.h"
#include "platform/devices.h"

namespace shop {
namespace {

HttpRequest FormPost(const std::string& url, const std::string& body) {
    return {url, {{"Content-Type", "application/x-www-form-urlencoded"}}, body};
}

HttpReply Send(const HttpRequest& request) {
    return Devices::Current().http->Begin(request)->WaitForReply();
}

}  // namespace

WebText HttpPostAndGet::HttpGet(const std::string& url, const std::string& data) {
    // The query is joined as it stands, so callers must encode it beforehand.
    return WebText(Devices::Current().http->Begin(
        {data.empty() ? url : url + "?" + data, {{"Content-Type", "text/html;charset=UTF-8"}}}));
}

std::string HttpPostAndGet::HttpPost(const std::string& url, const std::string& data,
                                     const std::string& headermessage) {
    HttpRequest request = FormPost(url, data);
    AddMessage(headermessage, request);
    const HttpReply reply = Send(request);
    if (!reply.failure.empty()) throw std::runtime_error(reply.failure);
    return reply.IsSuccess() ? reply.body : "H" + reply.body;
}

void HttpPostAndGet::AddMessage(const std::string& headermessage, HttpRequest& request) {
    for (const std::string& part : Split(headermessage, "&")) {
        const std::size_t equals = part.find('=');
        // Headers from earlier parts are already in the request when this throws.
        if (equals == part.npos) throw std::invalid_argument(Format("the header \"{}\" has no \"=\"", part));
        const std::string rest = part.substr(equals + 1);
        // The value stops at a second "=": "a=b=c" adds the header "a" with the value "b".
        request.headers.emplace_back(part.substr(0, equals), rest.substr(0, rest.find('=')));
    }
}

std::string HttpPostAndGet::HttpFormPost(const std::string& url, const std::string& /*data*/,
                                         const std::string& headermessage, const std::string& token) {
    HttpRequest request = FormPost(url, headermessage);
    if (!token.empty()) request.headers.emplace_back("token", token);
    const HttpReply reply = Send(request);
    if (reply.IsSuccess()) return reply.body;
    // An empty failure text means that a reply came with an error status, so the status is logged
    // instead.
    Log::Warning(reply.failure.empty() ? Format("the server answered {}", reply.status) : reply.failure);
    return "";
}

}  // namespace shop
