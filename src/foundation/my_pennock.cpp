#include "foundation/my_pennock.h"

#include "platform/core/log.h"
#include "platform/time/scheduler.h"

namespace shop {
namespace {

void RunGuarded(const Callback& action) {
    if (!action) {
        // Not an error: a child can leave a scene at any moment.
        Log::Info("MyPennock:the call's owner is gone");
        return;
    }
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error(Format("MyPennock:{}", failure.what()));
    }
}

}  // namespace

void MyPennock::Run(float delay, Callback action) {
    try {
        Scheduler::After(delay, Callback::Unowned([action = std::move(action)] { RunGuarded(action); }));
    } catch (const std::exception& failure) {
        Log::Error(Format("MyPennock2:{}", failure.what()));
    }
}

}  // namespace shop
