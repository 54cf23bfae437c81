#pragma once

#include <string>

namespace shop::playtest {

/// A web service on the loopback address that takes every request and never answers, for as long as it
/// exists: the system completes each connection, and nobody reads from it.
class SilentService {
public:
    SilentService();
    ~SilentService();
    SilentService(const SilentService&) = delete;
    SilentService& operator=(const SilentService&) = delete;

    std::string Address() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace shop::playtest
