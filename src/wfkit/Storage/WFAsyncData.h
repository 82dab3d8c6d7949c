/// An observable key/value store. It lives in memory, announces each change on the notification centre, and is saved as
/// one table when asked. A listener may destroy it, which ends the announcements under way and the save that was to
/// follow them. A key is announced under the store's prefix followed by the key's own names:
///
///     inline constexpr wfkit::DataNotification kFacebookService{"kFacebookService"};
///     centre.registerListener(kFacebookService, {"userInfo"}, [](wfkit::JsonView user, std::string_view key) {});
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "wfkit/Core/JsonView.h"
#include "wfkit/Core/WFNotification.h"

namespace wfkit {

class WFTableToDisk;

/// Carries a value, which may be absent, and its key.
using DataNotification = Notification<JsonView, std::string_view>;
/// A notification's name followed by its phases.
using NotificationPath = std::vector<std::string>;

/// Posts on a path that is not empty.
template <class... Arguments>
void notifyPath(WFNotification& centre, const NotificationPath& path,
                const std::type_identity_t<Arguments>&... arguments) {
    Phases phases;
    phases.names.assign(path.begin() + 1, path.end());
    centre.notify(Notification<Arguments...>{path.front()}, phases, arguments...);
}

inline constexpr std::string_view kAsyncDataFileName = "wfasyncdata.json";

struct AsyncDataConfig {
    std::string filename{kAsyncDataFileName};
    /// The names under which each key is announced; none stands for the key itself.
    std::map<std::string, NotificationPath, std::less<>> dataNotifications;
    NotificationPath notificationsPrefix;
    /// Also announces keys that have no value.
    bool shouldNotifyNils = true;
    /// Announces only the keys of `dataNotifications`.
    bool staticFields = false;
};

class WFAsyncData : public engine::Trackable {
public:
    /// For an owner that announces its values as a type of its own.
    using Announcer = std::function<void(const NotificationPath& path, JsonView value, std::string_view key)>;

    WFAsyncData(WFTableToDisk& storage, WFNotification& centre, AsyncDataConfig config = {});
    WFAsyncData(WFTableToDisk& storage, Announcer announcer, AsyncDataConfig config);
    ~WFAsyncData() override;

    /// What is saved, whatever any store holds in memory: an object, empty when there is nothing or it cannot be read.
    static engine::Json peekDataFile(WFTableToDisk& storage, std::string_view filename = kAsyncDataFileName);
    static engine::Json peekDataFile(WFTableToDisk& storage, std::string_view key, std::string_view filename);

    JsonView getLocalData() const { return *data_; }
    JsonView getLocalData(std::string_view key) const { return getLocalData()[key]; }

    /// A null value removes the key. It is announced unless the same plain value was there before.
    void writeLocalData(std::string_view key, engine::Json value);
    void writeLocalDataAndSave(std::string_view key, engine::Json value);
    void clearLocalData();
    void clearLocalDataAndSave();

    void overwriteSavedData();
    /// Announces the removal of every key, then each saved one. Throws `StorageError`, with nothing changed, when the
    /// saved table cannot be read.
    void restoreLocalData();
    /// The same without any announcement.
    void loadSilently();
    /// Saves, then clears.
    void hibernateData();

    void notifyAllCurrentData();
    void sendDataNotification(std::string_view key);
    void notifyWithPrefix(const NotificationPath& notification, JsonView data, std::string_view key);

private:
    WFTableToDisk& storage_;
    Announcer announcer_;
    AsyncDataConfig config_;
    std::unique_ptr<engine::Json> data_;
};

}  // namespace wfkit
