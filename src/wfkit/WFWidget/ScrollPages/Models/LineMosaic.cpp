/*
 * Keeps an ordered list of page builders, lays them out in lines, and builds and drops their pages
 * as the content moves. A change of the list ends in `recalculateLinesAndSize`, which writes each
 * builder's place into the builder itself; lookups, target positions and the window test read it
 * there. A builder can therefore stand in only one model at a time.
 */
#include "wfkit/WFWidget/ScrollPages/Models/LineMosaic.h"

#include <algorithm>

#include "wfkit/Core/WFGameObject.h"

namespace wfkit {

LineMosaic::LineMosaic(WFGameObject& scrollPages, engine::Group& content, LineMosaicConfig config)
    : scrollPages_(scrollPages), content_(content), config_(std::move(config)) {}

const PageBuilder& LineMosaic::builderAt(int index) const {
    engine::require(hasIndex(index), "ERROR : LineMosaic - no builder stands at this index");
    return *builders_[static_cast<std::size_t>(index - 1)];
}

engine::DisplayObject* LineMosaic::pageOf(const PageBuilder& builder) const {
    const auto found = pages_.find(&builder);
    return found == pages_.end() ? nullptr : found->second.get();
}

// Identity comes first, then a binary search that relies on the list being sorted by the
// comparator. Looking for 25 among 10, 20 and 30 passes 20 and 30 and gives index 3, not found.
// Without a comparator a new builder goes to the end.
LineMosaic::SearchResult LineMosaic::indexOfBuilder(const PageBuilder& builder) const {
    if (holds(builder)) return {builder.mosaicPageIndex, true};
    if (!config_.comparator) return {numBuilders() + 1, false};

    int low = 1;
    for (int high = numBuilders(); low <= high;) {
        const int middle = (low + high) / 2;
        const std::weak_ordering order = config_.comparator(builderAt(middle), builder);
        if (std::is_eq(order)) return {middle, true};
        if (std::is_lt(order)) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return {low, false};
}

void LineMosaic::insertBuilder(std::shared_ptr<PageBuilder> builder) {
    engine::require(builder && builder->build, "ERROR : LineMosaic - a builder needs its build function");
    engine::require(!holds(*builder), "ERROR : LineMosaic - this builder is inserted already");
    const int index = indexOfBuilder(*builder).index;
    builders_.insert(builders_.begin() + (index - 1), std::move(builder));
    recalculateLinesAndSize();
}

void LineMosaic::removeBuilder(int index) {
    if (!hasIndex(index)) return;
    // Holds the builder until the new layout is done, since `pages_` and `lines_` keep bare
    // pointers to it.
    const auto builder = builders_[static_cast<std::size_t>(index - 1)];
    unloadPage(*builder);
    // By identity, because a page that stops may itself change the list.
    std::erase(builders_, builder);
    recalculateLinesAndSize();
}

// A line takes pages until the next would pass `maxLimitedSize`; an exact fit stays. With a limit
// of 300, pages of 100, 100 and 150 along the line and 50, 80 and 60 across give a line of 80
// centred at 40 and one of 60 centred at 110, 140 in all. The pages' centres along their lines are
// 50, 150 and 75.
void LineMosaic::recalculateLinesAndSize() {
    lines_.assign(builders_.empty() ? 0 : 1, {});
    totalLimitedSize_ = totalScrollableSize_ = 0;
    double lineStart = 0;
    double fill = 0;
    int pageIndex = 0;
    for (const auto& builder : builders_) {
        const auto [length, thickness] = toAxes(builder->scrollSize);
        if (fill + length > config_.maxLimitedSize) {
            lines_.emplace_back();
            lineStart = totalScrollableSize_;
            fill = 0;
        }
        fill += length;

        MosaicLine& line = lines_.back();
        line.scrollSize = std::max(line.scrollSize, thickness);
        // Shifts with each thicker page; earlier pages of the line read it through `lineOf`, so
        // they need no update.
        line.scrollCoord = lineStart + line.scrollSize / 2;
        line.builders.push_back(builder.get());

        builder->mosaicPageIndex = ++pageIndex;
        builder->mosaicLineIndex = static_cast<int>(lines_.size());
        builder->limitedCoord = fill - length / 2;

        totalLimitedSize_ = std::max(totalLimitedSize_, fill);
        totalScrollableSize_ = lineStart + line.scrollSize;
    }
}

// Both passes go by index and hold on to the builder, because a page's own code runs in them and may change the list.

PageBuilders LineMosaic::loadVisiblePages() {
    PageBuilders loaded;
    // Building a page may remove the scroller, so `content_` is asked in each round.
    for (std::size_t i = 0; i < builders_.size() && !content_.isRemoved(); ++i) {
        if (!isBuilderInBounds(*builders_[i]) || pageOf(*builders_[i])) continue;
        // `loaded` shares ownership, which keeps the builder alive while its page is built.
        loadPage(*loaded.emplace_back(builders_[i]));
    }
    return loaded;
}

void LineMosaic::unloadInvisiblePages() {
    for (std::size_t i = 0; i < builders_.size(); ++i) {
        if (isBuilderInBounds(*builders_[i]) || !pages_.contains(builders_[i].get())) continue;
        const auto builder = builders_[i];
        unloadPage(*builder);
    }
}

PagePosition LineMosaic::getTargetPositionForBuilder(const PageBuilder& builder) const {
    engine::require(holds(builder), "ERROR : LineMosaic - this builder is not inserted");
    return {builder.limitedCoord, lineOf(builder).scrollCoord};
}

PagePosition LineMosaic::toAxes(engine::Vec2 vector) const {
    if (config_.scrollableCoord == LineMosaicConfig::Coord::kX) return {vector.y, vector.x};
    return {vector.x, vector.y};
}

engine::Vec2 LineMosaic::fromAxes(PagePosition position) const {
    if (config_.scrollableCoord == LineMosaicConfig::Coord::kX) return {position.scrollCoord, position.limitedCoord};
    return {position.limitedCoord, position.scrollCoord};
}

// A removed builder keeps its old number, so the number counts only if that place holds this very
// builder.
bool LineMosaic::holds(const PageBuilder& builder) const {
    return hasIndex(builder.mosaicPageIndex) && &builderAt(builder.mosaicPageIndex) == &builder;
}

const MosaicLine& LineMosaic::lineOf(const PageBuilder& builder) const {
    return lines_.at(static_cast<std::size_t>(builder.mosaicLineIndex - 1));
}

// The whole line decides, not the single page. A line of 100 centred at 300, with a content offset
// of -200, covers 50 to 150 in the window's coordinates; merely touching a limit counts as inside.
bool LineMosaic::isBuilderInBounds(const PageBuilder& builder) const {
    const MosaicLine& line = lineOf(builder);
    const double center = line.scrollCoord + toAxes(content_.position()).scrollCoord;
    return center + line.scrollSize / 2 >= config_.minScrollableSize &&
           center - line.scrollSize / 2 <= config_.maxScrollableSize;
}

void LineMosaic::loadPage(const PageBuilder& builder) {
    const auto page = builder.build(builder);
    engine::require(page != nullptr, "ERROR : LineMosaic - build gave no page");
    page->setPosition(fromAxes(getTargetPositionForBuilder(builder)));
    // Entered before the game object joins the scroller, so code run from there finds the page
    // loaded.
    pages_[&builder] = content_.insert(page);
    if (auto* gameObject = dynamic_cast<WFGameObject*>(page.get())) scrollPages_.gameObject_insert(*gameObject);
}

void LineMosaic::unloadPage(const PageBuilder& builder) {
    const engine::Handle<engine::DisplayObject> page = pageOf(builder);
    // Erased before the page stops, so that code run by the stop finds it unloaded and a nested
    // pass skips it.
    pages_.erase(&builder);
    if (auto* gameObject = dynamic_cast<WFGameObject*>(page.get())) {
        if (gameObject->gameObject_parent()) gameObject->gameObject_removeSelf();
        gameObject->gameObject_stop();
    }
    engine::remove(page);
}

}  // namespace wfkit
