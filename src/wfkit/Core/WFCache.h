/// Bounded pools of objects that are costly to make. The oldest comes out first, and a full pool refuses what it is
/// offered.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace wfkit {

template <class Object>
class ObjectPool {
public:
    static constexpr std::size_t kDefaultSize = 10;
    using Callback = std::function<void(Object&)>;

    explicit ObjectPool(std::size_t size = kDefaultSize) : size_(size) {}

    /// Whether the object is in the pool afterwards. A null is refused: taken out, it would pass for an empty pool.
    bool addObjectToCache(std::shared_ptr<Object> object) {
        if (!object) return false;
        if (std::ranges::find(objects_, object) != objects_.end()) return true;
        if (objects_.size() >= size_) return false;
        objects_.push_back(std::move(object));
        return true;
    }

    /// Null when the pool is empty.
    std::shared_ptr<Object> getObjectFromCache() {
        if (objects_.empty()) return nullptr;
        auto oldest = std::move(objects_.front());
        objects_.pop_front();
        return oldest;
    }

    void cleanupCache(const Callback& callback = {}) {
        for (const auto& object : std::exchange(objects_, {})) {
            if (callback) callback(*object);
        }
    }

    std::size_t count() const { return objects_.size(); }

private:
    std::size_t size_;
    std::deque<std::shared_ptr<Object>> objects_;
};

/// One pool for each id, made on first use.
template <class Id, class Object>
class WFCache {
public:
    using Pool = ObjectPool<Object>;

    /// Replaces the pool that the id had.
    Pool& addCacheForId(const Id& id, std::size_t size = Pool::kDefaultSize) { return caches_[id] = Pool(size); }
    Pool& getCacheForId(const Id& id) { return caches_[id]; }

    bool addObjectToCacheId(const Id& id, std::shared_ptr<Object> object) {
        return getCacheForId(id).addObjectToCache(std::move(object));
    }
    std::shared_ptr<Object> getObjectFromCacheId(const Id& id) { return getCacheForId(id).getObjectFromCache(); }

    void cleanupCacheId(const Id& id, const typename Pool::Callback& callback = {}) {
        if (const auto found = caches_.find(id); found != caches_.end()) found->second.cleanupCache(callback);
    }
    void cleanupAllCaches(const typename Pool::Callback& callback = {}) {
        for (auto& [id, pool] : caches_) pool.cleanupCache(callback);
    }

private:
    std::map<Id, Pool> caches_;
};

}  // namespace wfkit
