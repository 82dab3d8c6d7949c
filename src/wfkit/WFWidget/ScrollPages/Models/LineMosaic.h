/// The model of a paged scroller: its page builders in order, packed into lines that lie across the scroll axis. A page
/// exists only while its line touches the window; its builder stays. Pages and lines count from 1.
///
/// Inserting and removing lay the lines out anew but move no loaded page. That is left to the controller.
#pragma once

#include <compare>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/display/Group.h"

namespace wfkit {

class WFGameObject;

/// Describes one page. Derive from it to give `build` and the comparator more to read.
struct PageBuilder {
    /// The page's extent on each axis.
    engine::Vec2 scrollSize;
    /// Called each time the page is loaded. The page is placed by its centre, and one that is a game object runs with
    /// the scroller.
    std::function<std::shared_ptr<engine::DisplayObject>(const PageBuilder&)> build;

    // Set by the layout.
    int mosaicPageIndex = 0;
    int mosaicLineIndex = 0;
    /// The page's centre along its line.
    double limitedCoord = 0;
};
using PageBuilders = std::vector<std::shared_ptr<PageBuilder>>;

struct PagePosition {
    double limitedCoord = 0;
    double scrollCoord = 0;

    bool operator==(const PagePosition&) const = default;
};

struct MosaicLine {
    /// Its centre and its thickness on the scroll axis.
    double scrollCoord = 0;
    double scrollSize = 0;
    std::vector<const PageBuilder*> builders;
};

struct LineMosaicConfig {
    enum class Coord { kX, kY };

    /// The scroll axis. Lines are filled along the other one, the limited axis.
    Coord scrollableCoord = Coord::kY;
    /// What a line can hold.
    double maxLimitedSize = 0;
    /// The window on the scroll axis, in the scroller's coordinates. One wider than the view loads pages in advance.
    double minScrollableSize = 0;
    double maxScrollableSize = 0;
    /// Without it, builders stay in the order of their insertion.
    std::function<std::weak_ordering(const PageBuilder&, const PageBuilder&)> comparator;
};

class LineMosaic {
public:
    struct SearchResult {
        /// Where the builder stands, or would be inserted.
        int index = 1;
        bool found = false;

        bool operator==(const SearchResult&) const = default;
    };

    LineMosaic(WFGameObject& scrollPages, engine::Group& content, LineMosaicConfig config);

    const LineMosaicConfig& config() const { return config_; }
    engine::Group& content() const { return content_; }
    const PageBuilders& builders() const { return builders_; }
    int numBuilders() const { return static_cast<int>(builders_.size()); }
    /// Throws when none stands there.
    const PageBuilder& builderAt(int index) const;
    const std::vector<MosaicLine>& lines() const { return lines_; }
    /// The fill of the fullest line, and the thickness of all lines together.
    double totalLimitedSize() const { return totalLimitedSize_; }
    double totalScrollableSize() const { return totalScrollableSize_; }
    /// Null unless it is loaded.
    engine::DisplayObject* pageOf(const PageBuilder& builder) const;

    /// Finds the builder itself, or else one that the comparator calls equal.
    SearchResult indexOfBuilder(const PageBuilder& builder) const;
    /// It goes before an equal one. No page is built.
    void insertBuilder(std::shared_ptr<PageBuilder> builder);
    /// Unloads its page too. Does nothing when no builder stands there.
    void removeBuilder(int index);
    void recalculateLinesAndSize();

    /// Gives the builders whose pages it built.
    PageBuilders loadVisiblePages();
    void unloadInvisiblePages();
    PagePosition getTargetPositionForBuilder(const PageBuilder& builder) const;

    /// Between x and y, and the two axes of the scroller.
    PagePosition toAxes(engine::Vec2 vector) const;
    engine::Vec2 fromAxes(PagePosition position) const;

private:
    bool hasIndex(int index) const { return index >= 1 && index <= numBuilders(); }
    bool holds(const PageBuilder& builder) const;
    const MosaicLine& lineOf(const PageBuilder& builder) const;
    bool isBuilderInBounds(const PageBuilder& builder) const;
    void loadPage(const PageBuilder& builder);
    void unloadPage(const PageBuilder& builder);

    WFGameObject& scrollPages_;
    engine::Group& content_;
    const LineMosaicConfig config_;
    PageBuilders builders_;
    std::unordered_map<const PageBuilder*, engine::Handle<engine::DisplayObject>> pages_;
    std::vector<MosaicLine> lines_;
    double totalLimitedSize_ = 0;
    double totalScrollableSize_ = 0;
};

}  // namespace wfkit
