/*
 * Keeps typed settings in memory and gathers what has changed until it is committed. Getters read
 * the cached values; setters and removals update them at once and note the change beside them.
 * Nothing reaches the device's store before `Commit`.
 */
#include "platform/storage/prefs.h"

#include <utility>

#include "platform/core/run_state.h"
#include "platform/devices.h"

namespace shop {
namespace {

struct Cache {
    PrefValues values = Devices::Current().prefs->Load();
    PrefChanges changes;
};

template <class T>
const T* Find(std::string_view key) {
    const PrefValues& values = RunState<Cache>().values;
    const auto found = values.find(key);
    // A value stored under another type counts as missing, so `GetInt` on a text returns `absent`.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, const T& value) {
    // Setting an equal value records no change, so it causes no write later.
    if (const T* old = Find<T>(key); old && *old == value) return;
    auto& cache = RunState<Cache>();
    cache.values.insert_or_assign(std::string(key), value);
    cache.changes.insert_or_assign(std::string(key), value);
}

}  // namespace

bool Prefs::HasInt(std::string_view key) {
    return Find<int>(key) != nullptr;
}

int Prefs::GetInt(std::string_view key, int absent) {
    const int* value = Find<int>(key);
    return value ? *value : absent;
}

float Prefs::GetFloat(std::string_view key, float absent) {
    const float* value = Find<float>(key);
    return value ? *value : absent;
}

std::string Prefs::GetText(std::string_view key, std::string_view absent) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(absent);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Prefs::Remove(std::string_view key) {
    auto& cache = RunState<Cache>();
    // An empty entry stands for a removal. Each key has one entry, so setting a key and then
    // removing it leaves just the removal.
    if (cache.values.erase(std::string(key)) > 0) cache.changes[std::string(key)].reset();
}

void Prefs::RemoveAll() {
    auto& cache = RunState<Cache>();
    for (const auto& [key, value] : std::exchange(cache.values, {})) cache.changes[key].reset();
}

void Prefs::Commit() {
    auto& cache = RunState<Cache>();
    // The changes are taken out before the store is called, so the next commit starts from an
    // empty set.
    if (!cache.changes.empty()) Devices::Current().prefs->Commit(std::exchange(cache.changes, {}));
}

}  // namespace shop
