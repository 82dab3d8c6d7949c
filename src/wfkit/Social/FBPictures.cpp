#include "wfkit/Social/FBPictures.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/display/Screen.h"
#include "engine/io/Encoding.h"
#include "engine/io/Http.h"
#include "wfkit/Core/WFUtil.h"
#include "wfkit/Social/Answers.h"
#include "wfkit/Social/FBRequestQueue.h"

namespace wfkit {
namespace {

std::string pictureCacheId(const FBPictureShape& shape) {
    if (!shape.type.empty()) return "pictureURL_" + shape.type;
    if (shape.width && shape.height) return fmt::format("pictureURL_{}x{}", *shape.width, *shape.height);
    return "pictureURL";
}

/// Named by a digest: addresses often end alike, and nothing in one may choose a path.
FBPictureFile fileFor(const std::string& url) {
    return {.filename = "fbpicture-" + engine::sha1(url)};
}

}  // namespace

struct FBPictures::ListProgress {
    engine::Json users;
    FBPictureShape shape;
    Callback<const std::vector<FBUserPicture>&> callback;
    std::vector<FBUserPicture> pictures;

    /// Calls back once every user has been served.
    bool finish() const {
        if (pictures.size() < JsonView(users).size()) return false;
        callback(pictures);
        return true;
    }
};

FBPictures::FBPictures(engine::Runtime& runtime, FBRequestQueue& queue)
    : runtime_(runtime), queue_(queue), userForgotten_(queue.userForgotten.connect([this] { addresses_.clear(); })) {}

void FBPictures::getPicture(const FBPictureParams& params) {
    const std::pair key{params.userId, pictureCacheId(params.requestParams)};
    if (params.invalidateCache) addresses_.erase(key);
    if (const auto known = addresses_.find(key); known != addresses_.end()) {
        return downloadPicture(known->second, params);
    }

    queue_.makeRequest({
        .graph = {.path = picturePath(params)},
        .processor = FBRequest::Processor::kResponseData,
        .callback =
            [this, key, params](const FBEvent& event) {
                if (event.isError) return deliver(params, std::nullopt);
                downloadPicture(addresses_[key] = event.response["data"]["url"].text(""), params);
            },
    });
}

std::string FBPictures::picturePath(const FBPictureParams& params) const {
    const FBPictureShape& shape = params.requestParams;
    const auto inPixels = [this](double units) { return std::to_string(std::lround(units * runtime_.screen().scale)); };

    engine::QueryParams query{{"redirect", "false"}};
    if (!shape.type.empty()) query.emplace_back("type", shape.type);
    if (shape.width) query.emplace_back("width", inPixels(*shape.width));
    if (shape.height) query.emplace_back("height", inPixels(*shape.height));
    query.insert(query.end(), shape.otherParams.begin(), shape.otherParams.end());
    return fmt::format("{}/picture?{}&", engine::urlEscape(params.userId), engine::encodeQuery(query));
}

void FBPictures::downloadPicture(const std::string& url, const FBPictureParams& params) {
    if (url.empty()) return deliver(params, std::nullopt);

    const FBPictureFile file = fileFor(url);
    if (params.invalidateCache) downloaded_.erase(url);
    if (downloaded_.contains(url) && doesFileExist(runtime_.files(), file.filename, file.baseDirectory)) {
        return deliver(params, file);
    }
    runtime_.http().download(*this, {.url = url}, file.filename, file.baseDirectory,
                             [this, url, file, params](const engine::HttpResponse& response) {
                                 if (!response.ok()) return deliver(params, std::nullopt);
                                 downloaded_.insert(url);
                                 deliver(params, file);
                             });
}

void FBPictures::deliver(const FBPictureParams& params, const std::optional<FBPictureFile>& file) {
    try {
        params.callback(file);
    } catch (const std::exception& error) {
        runtime_.log().print(fmt::format("Failed in downloadPictureCallback callback: {}", error.what()));
    }
}

void FBPictures::getUserListPictures(const FBUserListParams& params) {
    fetchNext(
        std::make_shared<ListProgress>(ListProgress{params.userList.json(), params.requestParams, params.callback}));
}

void FBPictures::fetchNext(const std::shared_ptr<ListProgress>& progress) {
    if (progress->finish()) return;

    const JsonView user = JsonView(progress->users)[progress->pictures.size()];
    const auto append = [this, progress, user](const std::optional<FBPictureFile>& picture) {
        progress->pictures.push_back({user, picture});
        if (!progress->finish()) runtime_.post(*this, [this, progress] { fetchNext(progress); });
    };
    const std::string id = idOf(user);
    if (id.empty()) return append(std::nullopt);
    getPicture({.userId = id, .requestParams = progress->shape, .callback = append});
}

}  // namespace wfkit
