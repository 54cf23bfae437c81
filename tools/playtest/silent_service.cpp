/*
 * Opens a listening socket on the loopback address and never accepts from it, so clients connect
 * and then wait. The constructor either leaves the socket listening or throws, and Address then
 * gives the port to call.
 */
#include "playtest/silent_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/core/log.h"

namespace shop::playtest {
namespace {

/// Connections that the system completes before it ignores the rest, which then wait for it as silently.
constexpr int kWaitingConnections = 64;

}  // namespace

SilentService::SilentService() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system pick a free one, which getsockname then writes back into address.
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (socket_ < 0 || bind(socket_, generic, size) != 0 || listen(socket_, kWaitingConnections) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        // The destructor does not run when a constructor throws.
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
}

SilentService::~SilentService() {
    close(socket_);
}

std::string SilentService::Address() const {
    return Format("http://127.0.0.1:{}", port_);
}

}  // namespace shop::playtest
