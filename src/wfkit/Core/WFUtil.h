/// Small helpers that any module may call: protected calls, files, anchors, keys, and handing a touch over to a list.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/physics/Physics.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFTable.h"

namespace wfkit {

inline constexpr auto kfEmpty = [](auto&&...) {};
inline constexpr std::identity kfIdentity;

/// Calls under protection: a failure is dispatched as `kUnhandledError` and goes no further. Gives the function's
/// result or nothing; for a function without a result, whether it succeeded.
template <class Function, class... Arguments>
auto safeCall(engine::Runtime& runtime, Function&& function, Arguments&&... arguments) {
    const auto call = [&] { return std::invoke(function, std::forward<Arguments>(arguments)...); };
    if constexpr (std::is_void_v<decltype(call())>) {
        return runtime.protect(call);
    } else {
        std::optional<decltype(call())> result;
        runtime.protect([&] { result.emplace(call()); });
        return result;
    }
}

/// A text in double quotes and anything else in its plain form, so that "1" and 1 read differently in a message.
std::string injectiveToString(const engine::Json& value);
/// The plain form of any value; a table reads as its identity.
std::string toString(const engine::Json& value);

/// Whether the object is in a group.
bool isDisplayObject(const engine::DisplayObject* object);
/// At most 10000, also for no numbers.
double minElement(std::span<const double> numbers);
std::vector<engine::Fixture> setCollisionFilterForShapes(const engine::CollisionFilter& filter,
                                                         std::vector<engine::Fixture> shapes);
/// Epoch seconds of "2014-05-20T13:45:10.5+02:00"; nothing for a text of another form.
std::optional<double> makeTimeStamp(std::string_view text);

/// Without a seed, takes one from the wall clock.
void setRandomSeed(engine::Runtime& runtime, std::optional<std::uint64_t> seed = std::nullopt);

/// Enumeration keys made at run time: their own names in a debug build, otherwise numbers counted from 1 in each group.
class EnumerationKeys {
public:
    explicit EnumerationKeys(bool debug) : debug_(debug) {}

    TableKey newKeyGroup(std::string name);
    TableKey newKey(std::string name, const std::optional<TableKey>& group = std::nullopt);

private:
    bool debug_;
    int groupCount_ = 0;
    std::map<std::optional<TableKey>, int> keyCounts_;
};

/// Whether there is such a file and it can be read.
bool doesFileExist(const engine::Files& files, std::string_view name, engine::Directory directory);

enum class CopyResult { kNoSource, kTargetExists, kFailed, kCopied };
/// A copy that fails leaves the target as it was.
CopyResult copyFile(engine::Runtime& runtime, std::string_view source, engine::Directory sourceDirectory,
                    std::string_view target, engine::Directory targetDirectory, bool overwrite = false);

enum class ReferencePoint {
    kCenter,
    kTopCenter,
    kBottomCenter,
    kCenterLeft,
    kCenterRight,
    kTopLeft,
    kTopRight,
    kBottomLeft,
    kBottomRight,
};
engine::Vec2 convertReferencePointConstantsToAnchor(ReferencePoint point);

/// Outdated: releases buttons by telling them that the finger is far away.
void depressButton(const CoreContext& context, std::span<const engine::Handle<engine::DisplayObject>> buttons,
                   engine::TouchPhase phase = engine::TouchPhase::kMoved);

using TouchListener = std::function<bool(const engine::TouchEvent&)>;

/// Whether the finger has moved far enough to mean scrolling.
bool isOutOfBoundsForScroll(const engine::TouchEvent& event);
/// Cancels the touch on its present target and gives it to another. Tells whether the cancellation was handled.
bool delegateTouchToNewTarget(const engine::TouchEvent& event, engine::DisplayObject& newTarget);
/// The listener for an item of a list: a drag that starts on the item goes on as a scroll.
TouchListener newTouchEventListenerForScrollListObjects(engine::Handle<engine::DisplayObject> scrollTarget,
                                                        TouchListener itemListener);

}  // namespace wfkit
