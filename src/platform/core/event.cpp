#include "platform/core/event.h"

namespace shop {

// Nearly every component uses these two, so they are compiled once.
template class Handler<>;
template class Event<>;

}  // namespace shop
