/// Profile pictures. The network is asked for a picture's address once for each user and size, and an address is
/// downloaded once for as long as its file lasts.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "wfkit/Social/FBEvent.h"

namespace engine {
class Runtime;
}

namespace wfkit {

class FBRequestQueue;

struct FBPictureFile {
    std::string filename;
    engine::Directory baseDirectory = engine::Directory::kTemporary;
};

struct FBPictureShape {
    /// One of the network's named sizes.
    std::string type;
    /// In content units.
    std::optional<double> width, height;
    engine::SocialParams otherParams;
};

struct FBPictureParams {
    std::string userId = "me";
    FBPictureShape requestParams;
    bool invalidateCache = false;
    Callback<const std::optional<FBPictureFile>&> callback;
};

struct FBUserPicture {
    /// Good only during the callback.
    JsonView user;
    std::optional<FBPictureFile> picture;
};

struct FBUserListParams {
    /// A list of records with an `id`. It is copied.
    JsonView userList;
    FBPictureShape requestParams;
    Callback<const std::vector<FBUserPicture>&> callback;
};

class FBPictures : public engine::Trackable {
public:
    FBPictures(engine::Runtime& runtime, FBRequestQueue& queue);

    void getPicture(const FBPictureParams& params);
    /// One after another, in the order of the list.
    void getUserListPictures(const FBUserListParams& params);

private:
    struct ListProgress;

    std::string picturePath(const FBPictureParams& params) const;
    void downloadPicture(const std::string& url, const FBPictureParams& params);
    void deliver(const FBPictureParams& params, const std::optional<FBPictureFile>& file);
    void fetchNext(const std::shared_ptr<ListProgress>& progress);

    engine::Runtime& runtime_;
    FBRequestQueue& queue_;
    /// By user and shape.
    std::map<std::pair<std::string, std::string>, std::string> addresses_;
    std::set<std::string> downloaded_;
    engine::Subscription userForgotten_;
};

}  // namespace wfkit
