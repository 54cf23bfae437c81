#pragma once

#include "platform/core/log.h"

namespace shop::desktop {

/// Prints warnings and errors on standard error, and information too when `verbose`.
LogSink LogPrinter(bool verbose);

}  // namespace shop::desktop
