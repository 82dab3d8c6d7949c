/*
 * Decides once, in the constructor, whether a button goes through the plugin, is drawn as a
 * rectangle, or both; the other methods follow that choice. Both ways take their size from the
 * same table, so they agree on it. The plugin gets a position that is already converted and
 * shifted by the anchor, while the rectangle is given the position and the anchor separately.
 */
#include "wfkit/Social/WFGooglePlus.h"

#include <fmt/core.h>

#include "engine/device/PlusOneButtons.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/WFNatives/NativePlugin.h"
#include "wfkit/WFNatives/WFNativeInfo.h"

namespace wfkit {
namespace {

/// In native points: a row for each annotation, and in it small, medium, tall and standard.
constexpr engine::Size kButtonSizes[][4] = {
    {{24, 15}, {32, 20}, {50, 20}, {38, 24}},
    {{70, 15}, {90, 20}, {50, 60}, {106, 24}},
    {{450, 15}, {450, 20}, {450, 20}, {450, 24}},
};

engine::Size sizeOf(const PlusOneParams& params) {
    // The enum values index the table directly, so a new size or annotation needs its column or
    // row in the same order: bubble and tall give [1][2], which is 50 by 60.
    return kButtonSizes[static_cast<std::size_t>(params.annotationType)][static_cast<std::size_t>(params.size)];
}

}  // namespace

WFGooglePlus::WFGooglePlus(const Context& context) : context_(context) {
    auto* plugin = findNativePlugin<engine::PlusOneButtons>(context.runtime);
    const ConfigWF& build = context.configWF;
    const bool isBeingTried = build.debug && (context.platform.simulator || context.platform.android);
    // Leaving here keeps native_ null and isDrawn_ false, so a later request for a button shows
    // nothing and returns false.
    if (!context.store.google() && !isBeingTried) return;

    native_ = plugin;
    isDrawn_ = !plugin || build.debug;
    engine::Log& log = context.runtime.log();
    if (native_) {
        log.print(fmt::format("WFGooglePlus: using NativeModule with bundle '{}'", build.androidBundle));
        native_->init(build.androidBundle);
    }
    if (isDrawn_) log.print("WFGooglePlus: using DummyModule");
}

bool WFGooglePlus::newPlusOneButton(const PlusOneParams& params) {
    const bool isNativeShown = native_ && placeNative(params);
    if (isDrawn_) draw(params);
    return isNativeShown || isDrawn_;
}

void WFGooglePlus::removePlusOneButton() {
    if (native_) native_->removePlusOneButton();
    erase();
}

bool WFGooglePlus::placeNative(const PlusOneParams& params) const {
    const engine::Size size = sizeOf(params);
    // An anchor of 0.5, 0.5 on a standard button without annotation, 38 by 24, gives an offset of
    // 19, 12, which is scaled by the density before it is subtracted.
    const engine::Vec2 offset{params.anchor.x * size.width, params.anchor.y * size.height};
    const WFNativeInfo& info = context_.nativeInfo;
    return native_->createPlusOneButton(
        info.convertContentPointToNative(params.position) - offset * info.densityScale(), static_cast<int>(params.size),
        static_cast<int>(params.annotationType));
}

void WFGooglePlus::draw(const PlusOneParams& params) {
    erase();
    auto& rectangle = context_.runtime.overlayLayer().add<engine::Rect>(
        context_.nativeInfo.convertContentSizeToNative(sizeOf(params)));
    rectangle.fillColor = {1, 0, 0};
    rectangle.setAnchor(params.anchor);
    rectangle.setPosition(params.position);
    rectangle_ = rectangle;
}

void WFGooglePlus::erase() {
    if (rectangle_) rectangle_->removeSelf();
}

}  // namespace wfkit
