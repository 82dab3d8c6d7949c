/*
 * Builds one marker per level, spaced by a fixed step, and shows a level by switching each marker
 * between its two pictures. Both pictures are made up front, so setLevel changes visibility and
 * creates nothing.
 */
#include "wfkit/Presentation/WFLevelIndicator.h"

#include <algorithm>

#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

constexpr std::string_view kMissingImage = "ERROR : WFLevelIndicator : newDiscreteIndicator - Cant find marker image";

}  // namespace

WFLevelIndicator::Marker::Marker(const Context& context, const LevelIndicatorParams::Level& level)
    : Group(context.runtime),
      empty_(insert(context.style.requireImage(level.emptyImage, kMissingImage))),
      full_(insert(context.style.requireImage(level.fullImage, kMissingImage))) {}

void WFLevelIndicator::Marker::setFull(bool full) {
    full_.isVisible = full;
    empty_.isVisible = !full;
}

WFLevelIndicator::WFLevelIndicator(const Context& context, const LevelIndicatorParams& params)
    : Group(context.runtime) {
    // Five markers have four gaps, so a width of 100 gives a step of 25. The minimum of 1 avoids
    // dividing by zero for a single marker.
    const double gaps = std::max(1.0, static_cast<double>(params.levels.size()) - 1);
    const auto& offset = params.offset;
    const engine::Vec2 step{offset.width ? *offset.width / gaps : offset.x,
                            offset.height ? *offset.height / gaps : offset.y};
    for (const auto& level : params.levels) {
        Marker& marker = add<Marker>(context, level);
        // The size is read before the push, so it is this marker's index and the first stands at
        // 0.
        marker.setPosition(step * static_cast<double>(markers_.size()));
        markers_.push_back(&marker);
    }
    setLevel(params.initialLevel);
}

void WFLevelIndicator::setLevel(int level) {
    // A level of 0 or less empties them all, and one beyond the count fills them all.
    for (int i = 0; i < std::ssize(markers_); ++i) markers_[i]->setFull(i < level);
}

}  // namespace wfkit
