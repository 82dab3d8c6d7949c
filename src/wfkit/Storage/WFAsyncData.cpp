/*
 * Keeps a JSON object in memory and tells listeners about its keys. A written key goes to
 * `sendDataNotification`, which finds or registers its names and takes its current value, and then
 * through `notifyWithPrefix` to the announcer. Since a listener may destroy the store during that
 * call, a method that goes on afterwards first asks a `Lifetime` whether the store is still there.
 */
#include "wfkit/Storage/WFAsyncData.h"

#include <nlohmann/json.hpp>

#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {

using engine::Json;

WFAsyncData::WFAsyncData(WFTableToDisk& storage, WFNotification& centre, AsyncDataConfig config)
    : WFAsyncData(storage, std::bind_front(notifyPath<JsonView, std::string_view>, std::ref(centre)),
                  std::move(config)) {}

WFAsyncData::WFAsyncData(WFTableToDisk& storage, Announcer announcer, AsyncDataConfig config)
    : storage_(storage),
      announcer_(std::move(announcer)),
      config_(std::move(config)),
      data_(std::make_unique<Json>(Json::object())) {
    for (auto& [key, names] : config_.dataNotifications) {
        if (names.empty()) names = {key};
    }
}

WFAsyncData::~WFAsyncData() = default;

Json WFAsyncData::peekDataFile(WFTableToDisk& storage, std::string_view filename) {
    try {
        return storage.readObject(filename);
    } catch (const StorageError&) {
        // It has been reported, and a look overwrites nothing.
        return Json::object();
    }
}

Json WFAsyncData::peekDataFile(WFTableToDisk& storage, std::string_view key, std::string_view filename) {
    return peekDataFile(storage, filename).value(std::string(key), Json());
}

void WFAsyncData::writeLocalData(std::string_view key, Json value) {
    const JsonView old = getLocalData(key);
    // Removing an absent key stops here too, since both sides are null. A stored table goes on to
    // be announced even when the new one is equal.
    if (!old.isTable() && old.json() == value) return;

    const std::string name(key);
    if (value.is_null()) {
        data_->erase(name);
    } else {
        (*data_)[name] = std::move(value);
    }
    sendDataNotification(name);
}

void WFAsyncData::writeLocalDataAndSave(std::string_view key, Json value) {
    const engine::Lifetime self(*this);
    writeLocalData(key, std::move(value));
    if (self.isAlive()) overwriteSavedData();
}

void WFAsyncData::clearLocalData() {
    *data_ = Json::object();
    notifyAllCurrentData();
}

void WFAsyncData::clearLocalDataAndSave() {
    const engine::Lifetime self(*this);
    clearLocalData();
    if (self.isAlive()) overwriteSavedData();
}

void WFAsyncData::overwriteSavedData() {
    storage_.write(*data_, config_.filename);
}

void WFAsyncData::restoreLocalData() {
    // Read before anything is cleared, so that a throw leaves the store as it was.
    const Json saved = storage_.readObject(config_.filename);
    const engine::Lifetime self(*this);
    clearLocalData();
    if (!self.isAlive()) return;
    // All of it is in place before the first announcement, in case a listener saves.
    data_->update(saved);
    // Walks the local copy, which stays valid when a listener changes or destroys the store.
    for (const auto& entry : saved.items()) {
        sendDataNotification(entry.key());
        if (!self.isAlive()) return;
    }
}

void WFAsyncData::loadSilently() {
    *data_ = storage_.readObject(config_.filename);
}

void WFAsyncData::hibernateData() {
    // The save comes first, since after the clearing it would write an empty table.
    overwriteSavedData();
    clearLocalData();
}

void WFAsyncData::notifyAllCurrentData() {
    const engine::Lifetime self(*this);
    // Covers the registered keys, not those of the table. A listener may cause more to be
    // registered meanwhile, since inserting into a `std::map` leaves its iterators valid.
    for (const auto& entry : config_.dataNotifications) {
        sendDataNotification(entry.first);
        if (!self.isAlive()) return;
    }
}

void WFAsyncData::sendDataNotification(std::string_view key) {
    auto registered = config_.dataNotifications.find(key);
    if (registered == config_.dataNotifications.end()) {
        if (config_.staticFields) return;
        // A key announced for the first time is registered under its own name, so a later clearing
        // announces it too.
        registered = config_.dataNotifications.emplace(key, NotificationPath{std::string(key)}).first;
    }
    // A copy, since one listener may change the key before the next is called.
    const Json value = getLocalData(key).json();
    if (config_.shouldNotifyNils || !value.is_null()) notifyWithPrefix(registered->second, value, registered->first);
}

void WFAsyncData::notifyWithPrefix(const NotificationPath& notification, JsonView data, std::string_view key) {
    NotificationPath path = config_.notificationsPrefix;
    path.insert(path.end(), notification.begin(), notification.end());
    // `notifyPath` takes the first name of the path, so an empty one must not reach it.
    if (!path.empty()) announcer_(path, data, key);
}

}  // namespace wfkit
