/*
 * Converts JSON values and time stamps, seeds the random generator, numbers enumeration keys,
 * checks and copies files, and passes touches from list items to their list. The functions are
 * mostly independent; what lasts between calls is held by the `EnumerationKeys` counters and by
 * the runtime and display objects that callers hand in. For scrolling, the listener built here
 * tests each event with `isOutOfBoundsForScroll` and sends a long enough drag through
 * `delegateTouchToNewTarget`.
 */
#include "wfkit/Core/WFUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace wfkit {

using engine::Directory;
using engine::TouchEvent;

namespace {

/// Seconds ahead of universal time, from "Z", "+02:00" or "-0330".
std::optional<int> zoneOffset(const char* zone) {
    if (std::string_view(zone) == "Z") return 0;
    char sign = 0;
    unsigned hours = 0, minutes = 0;
    // `%n` does not count towards the 3 conversions, and it shows where matching stopped, so
    // trailing text is refused. "-0330" fails the first form at the missing colon, then gives 3
    // and 30 in the second: -(3 * 3600 + 30 * 60) = -12600.
    for (const char* form : {"%c%2u:%2u%n", "%c%2u%2u%n"}) {
        int used = 0;
        if (std::sscanf(zone, form, &sign, &hours, &minutes, &used) != 3 || zone[used] != '\0') continue;
        if (hours > 23 || minutes > 59 || (sign != '+' && sign != '-' && sign != 'Z')) break;
        return static_cast<int>(hours * 3600 + minutes * 60) * (sign == '-' ? -1 : 1);
    }
    return std::nullopt;
}

}  // namespace

std::string injectiveToString(const engine::Json& value) {
    return value.is_string() ? '"' + toString(value) + '"' : toString(value);
}

std::string toString(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return numberToString(value.get<double>());
    // The identity is the address of this very `Json`, so two equal tables, or a table and its
    // copy, read differently.
    if (value.is_structured()) return fmt::format("table: {}", fmt::ptr(&value));
    return value.is_null() ? "nil" : value.dump();
}

bool isDisplayObject(const engine::DisplayObject* object) {
    return object && object->parent();
}

double minElement(std::span<const double> numbers) {
    double least = 10000;
    // `std::min` keeps its first argument when the comparison is false, so a NaN is passed over:
    // {3, NaN, 7} gives 3.
    for (const double number : numbers) least = std::min(least, number);
    return least;
}

std::vector<engine::Fixture> setCollisionFilterForShapes(const engine::CollisionFilter& filter,
                                                         std::vector<engine::Fixture> shapes) {
    for (engine::Fixture& shape : shapes) shape.filter = filter;
    return shapes;
}

std::optional<double> makeTimeStamp(std::string_view text) {
    // `sscanf` needs a terminating zero, which a `string_view` does not promise.
    const std::string terminated(text);
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char secondsText[24] = {};
    int used = 0;
    // The letter between date and time is matched but not stored, which leaves six conversions.
    // The width 23 saves the last byte of `secondsText` for the terminator. In
    // "2014-05-20T13:45:10.5+02:00" `used` becomes 21, where the zone starts.
    if (std::sscanf(terminated.c_str(), "%4u-%2u-%2u%*1[A-Za-z]%2u:%2u:%23[0-9.]%n", &year, &month, &day, &hour,
                    &minute, secondsText, &used) != 6) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(static_cast<int>(year)) / std::chrono::month(month) / std::chrono::day(day);
    const std::optional<double> seconds = toNumber(secondsText);
    const std::optional<int> offset = zoneOffset(terminated.c_str() + used);
    // `date.ok()` refuses days such as 30 February, and must come before the conversion to
    // `sys_days`. Seconds may reach 60.999, which admits a leap second.
    if (!date.ok() || hour > 23 || minute > 59 || !seconds || *seconds >= 61 || !offset) return std::nullopt;

    const engine::Seconds midnight = std::chrono::sys_days(date).time_since_epoch();
    // A zone east of Greenwich is ahead, so its offset is taken away: 13:45:10.5 at +02:00 is
    // 49510.5 - 7200 = 42310.5 seconds after midnight.
    return midnight.count() + hour * 3600 + minute * 60 + *seconds - *offset;
}

void setRandomSeed(engine::Runtime& runtime, std::optional<std::uint64_t> seed) {
    if (!seed) {
        // Reversed, so that the digits that change fastest count the most.
        const std::string millis = fmt::format("{:.0f}", std::floor(std::abs(runtime.wallClock()) * 1000));
        // Ten digits always fit into 64 bits. A clock of 1400586310500 ms reads "0050136850041"
        // backwards, is cut to "0050136850" and seeds with 50136850.
        seed = std::stoull(std::string(millis.rbegin(), millis.rend()).substr(0, 10));
    }
    runtime.random().seed(*seed);
    constexpr int kDiscardedDraws = 5;
    // This also applies to a given seed, so another number of discarded draws would change every
    // sequence that a fixed seed reproduces.
    for (int i = 0; i < kDiscardedDraws; ++i) runtime.random().real();
}

TableKey EnumerationKeys::newKeyGroup(std::string name) {
    return debug_ ? TableKey(std::move(name)) : TableKey(++groupCount_);
}

TableKey EnumerationKeys::newKey(std::string name, const std::optional<TableKey>& group) {
    // A missing group has a counter of its own. Outside debug, keys of different groups can be
    // equal: two keys in one group and one in another are 1, 2 and 1. In debug, equal names give
    // equal keys.
    return debug_ ? TableKey(std::move(name)) : TableKey(++keyCounts_[group]);
}

bool doesFileExist(const engine::Files& files, std::string_view name, Directory directory) {
    // Opening it to see would wait for a FIFO's writer.
    return engine::Files::isValidName(name) && files.exists(name, directory) &&
           ::access(files.resolve(name, directory).c_str(), R_OK) == 0;
}

CopyResult copyFile(engine::Runtime& runtime, std::string_view source, Directory sourceDirectory,
                    std::string_view target, Directory targetDirectory, bool overwrite) {
    const engine::Files& files = runtime.files();
    if (!doesFileExist(files, source, sourceDirectory)) return CopyResult::kNoSource;
    if (!overwrite && doesFileExist(files, target, targetDirectory)) return CopyResult::kTargetExists;

    const bool canOpenTarget = engine::Files::isValidName(target) && targetDirectory != Directory::kResource;
    // Names the step under way, so it has to change between the read and the write for the log to
    // blame the right one. `canOpenTarget` only picks the text; the write is tried either way.
    std::string_view failure = "read error!";
    try {
        const std::string content = files.read(source, sourceDirectory).value();
        failure = canOpenTarget ? "write error!" : "writeFileName open error!";
        files.write(target, targetDirectory, content);
        return CopyResult::kCopied;
    } catch (const std::exception& error) {
        runtime.log().print(fmt::format("{} {}", failure, error.what()));
        return CopyResult::kFailed;
    }
}

// Anchors run from 0 at the left and top to 1 at the right and bottom. The switch has no default,
// so a compiler can warn of a forgotten enumerator; the throw meets values cast from other
// integers.
engine::Vec2 convertReferencePointConstantsToAnchor(ReferencePoint point) {
    switch (point) {
        case ReferencePoint::kCenter: return {0.5, 0.5};
        case ReferencePoint::kTopCenter: return {0.5, 0};
        case ReferencePoint::kBottomCenter: return {0.5, 1};
        case ReferencePoint::kCenterLeft: return {0, 0.5};
        case ReferencePoint::kCenterRight: return {1, 0.5};
        case ReferencePoint::kTopLeft: return {0, 0};
        case ReferencePoint::kTopRight: return {1, 0};
        case ReferencePoint::kBottomLeft: return {0, 1};
        case ReferencePoint::kBottomRight: return {1, 1};
    }
    throw engine::Error("ERROR : WFUtil : convertReferencePointConstantsToAnchor - no such reference point");
}

void depressButton(const CoreContext& context, std::span<const engine::Handle<engine::DisplayObject>> buttons,
                   engine::TouchPhase phase) {
    engine::Input& input = context.runtime.input();
    context.runtime.log().print(
        "WARNING : WFUtil : depressButton - depressButton is deprecated, use button:loseFocus() instead");
    for (const auto& handle : buttons) {
        engine::DisplayObject* button = handle.get();
        if (!button) continue;
        // A full screen height below the button's lower edge, wherever the button is: with `yMax`
        // 900 and a height of 1136, y is 2036.
        const engine::Vec2 farBelow{0, button->contentBounds().yMax + context.screen.screenHeight};
        button->dispatch(engine::kTouch, {.phase = phase, .position = farBelow, .target = button});
        input.releaseFocus(*button);
    }
}

bool isOutOfBoundsForScroll(const TouchEvent& event) {
    constexpr double kScrollThreshold = 4;
    const engine::Vec2 travel = event.position - event.start;
    // The longer axis decides, not the distance: a travel of (3, 3) is no scroll, one of (0, -4)
    // is.
    return event.phase == engine::TouchPhase::kMoved &&
           std::max(std::abs(travel.x), std::abs(travel.y)) >= kScrollThreshold;
}

bool delegateTouchToNewTarget(const TouchEvent& event, engine::DisplayObject& newTarget) {
    TouchEvent cancelled = event;
    cancelled.phase = engine::TouchPhase::kCancelled;
    // The old target hears of the cancellation before the new one gets the event, so the two do
    // not both hold the touch. Without an old target the result is false.
    const bool handled = event.target && event.target->dispatch(engine::kTouch, cancelled);

    TouchEvent handedOver = event;
    handedOver.target = &newTarget;
    newTarget.dispatch(engine::kTouch, handedOver);
    return handled;
}

TouchListener newTouchEventListenerForScrollListObjects(engine::Handle<engine::DisplayObject> scrollTarget,
                                                        TouchListener itemListener) {
    return [list = std::move(scrollTarget), onTouch = std::move(itemListener)](const TouchEvent& event) {
        // A cancelled copy that comes back to this listener is not `kMoved`, so it goes to
        // `onTouch` and is not delegated again. Once the list is gone, the item gets all events
        // itself.
        return list && isOutOfBoundsForScroll(event) ? delegateTouchToNewTarget(event, *list) : onTouch(event);
    };
}

}  // namespace wfkit
