#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace shop {

/// Holds one value of each type for as long as the app runs. The `App` owns the only store.
class RunStateStore {
public:
    RunStateStore();
    ~RunStateStore();
    RunStateStore(const RunStateStore&) = delete;
    RunStateStore& operator=(const RunStateStore&) = delete;

    template <class T>
    static T& Get() {
        static const std::size_t index = NextIndex();
        void* value = Find(index);
        return *static_cast<T*>(value ? value : Keep(index, std::make_shared<T>()));
    }

private:
    static std::size_t NextIndex();
    static void* Find(std::size_t index);
    static void* Keep(std::size_t index, std::shared_ptr<void> value);

    std::vector<void*> byType_;
    std::vector<std::shared_ptr<void>> byAge_;
};

/// The running app's one `T`, made on first use. This stands in for every mutable static, so that two
/// runs in one process (two tests) never share anything. Give each use a struct of its own.
template <class T>
T& RunState() {
    return RunStateStore::Get<T>();
}

}  // namespace shop
