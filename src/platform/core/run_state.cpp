/*
 * Registers the one live store, which finds its values by type index and owns them in order of
 * age.
 */
#include "platform/core/run_state.h"

#include <stdexcept>

namespace shop {
namespace {

RunStateStore* current = nullptr;

}  // namespace

RunStateStore::RunStateStore() {
    if (current) throw std::logic_error("only one app can run at a time");
    current = this;
}

RunStateStore::~RunStateStore() {
    // Youngest first: a value may rely on those that were there when it was made.
    while (!byAge_.empty()) {
        // Lives to the end of this pass, so its entry is null before its destructor runs. A value
        // made meanwhile joins `byAge_` and is destroyed in turn.
        const std::shared_ptr<void> youngest = std::move(byAge_.back());
        byAge_.pop_back();
        for (void*& value : byType_) {
            if (value == youngest.get()) value = nullptr;
        }
    }
    current = nullptr;
}

std::size_t RunStateStore::NextIndex() {
    static std::size_t count = 0;
    return count++;
}

void* RunStateStore::Find(std::size_t index) {
    if (!current) throw std::logic_error("no app is running");
    return index < current->byType_.size() ? current->byType_[index] : nullptr;
}

void* RunStateStore::Keep(std::size_t index, std::shared_ptr<void> value) {
    // Indices are counted across the whole process, so an empty store can be given index 7; the
    // gap fills with nulls, which mean "not made yet".
    if (index >= current->byType_.size()) current->byType_.resize(index + 1);
    current->byType_[index] = value.get();
    current->byAge_.push_back(std::move(value));
    return current->byType_[index];
}

}  // namespace shop
