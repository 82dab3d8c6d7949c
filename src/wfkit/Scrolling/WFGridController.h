/// Shows a large or endless field of equal cells in a group, and keeps alive only those near the screen. It does
/// nothing by itself: the owner moves the group and then calls `update`.
///
/// Columns and rows are whole numbers of any sign. Cell (1, 1) has its top left corner on the group's origin.
#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "wfkit/Core/WFStage.h"
#include "wfkit/Presentation/Styles.h"

namespace wfkit {

class WFGridController;
class WFStyle;

struct GridIndex {
    int column = 0;
    int row = 0;

    auto operator<=>(const GridIndex&) const = default;
};

/// The offsets must keep the picture's position inside its cell, since that is how the cell is found again.
struct GridCell {
    /// Without one the cell is empty.
    ImageSource image;
    /// From the cell's centre.
    double offsetX = 0;
    double offsetY = 0;
    /// A random share of these is added whenever the cell is made.
    double offsetXVariation = 0;
    double offsetYVariation = 0;
};

struct GridParams {
    struct Loops {
        bool x = true;
        bool y = true;
    };
    struct Dimensions {
        int columns = 0;
        int rows = 0;
    };

    /// Rows from the top, each from the left.
    std::optional<std::vector<std::vector<GridCell>>> images;
    /// Of one cell.
    double width = 320;
    double height = 480;
    /// How many cells beyond each edge of the screen a cell is made.
    double offsetLeft = 0;
    double offsetRight = 0;
    double offsetTop = 0;
    double offsetBottom = 0;
    /// How far out it survives; by default as far as it is made.
    std::optional<double> exitOffsetLeft, exitOffsetRight, exitOffsetTop, exitOffsetBottom;
    /// The first cells are those of a screen with its top left corner here, in the group.
    double xInitial = 0;
    double yInitial = 0;
    /// Whether the pictures repeat without end.
    Loops loops;

    /// These two stand in for `images`.
    std::function<std::optional<GridCell>(const WFGridController&, GridIndex imageIndex)> getImageForCoordinates;
    std::function<Dimensions(const WFGridController&)> getGridDimensions;
    /// A new picture's place in the group, from 1 at the bottom; on top without one.
    std::function<std::optional<int>(const WFGridController&, engine::DisplayObject& item, GridIndex)> getZIndexForItem;
};

class WFGridController final : public WFStage {
public:
    /// Makes the first cells.
    WFGridController(const CoreContext& context, WFStyle& style, engine::Group& group, GridParams params);

    /// Does nothing once the group is gone.
    void update(std::optional<int> tick = std::nullopt) override;
    /// Buffers the cells of a screen with its top left corner at this point of the group, in place of all others.
    void loadCoordinate(engine::Vec2 topLeft);

    GridParams::Loops getLoops() const { return params_.loops; }
    int columns() const { return dimensions_.columns; }
    int rows() const { return dimensions_.rows; }
    double maxWidth() const { return columns() * params_.width; }
    double maxHeight() const { return rows() * params_.height; }

    GridIndex indexForPosition(engine::Vec2 position) const;
    /// The cell's centre.
    engine::Vec2 positionForIndex(GridIndex index) const;
    /// Nothing beyond the edge of a grid that does not loop.
    std::optional<GridIndex> imageIndexForIndex(GridIndex index) const;

    bool getOccupiedForColumnRow(GridIndex index) const { return occupied_.contains(index); }
    void setOccupiedForColumnRow(bool isOccupied, GridIndex index);
    /// Skips a cell that is occupied or lies outside the grid.
    void addBufferParamsForColumnRow(GridIndex index);

    /// The bounds become the cells under the insert frame and those of the living items.
    void updateBoundary();
    void addIndexToBoundary(GridIndex index);
    /// Buffers the cells of the bounds and of the ring around them, in place of all others.
    void updateBoundaryBuffer();

private:
    struct BufferedCell;
    struct CellRange {
        int minCol = 0;
        int maxCol = 0;
        int minRow = 0;
        int maxRow = 0;
    };

    engine::DisplayObject& addItem(const StageItemParams& record) override;
    void removeItem(engine::DisplayObject& item) override;

    GridCell cellAt(GridIndex imageIndex) const;
    engine::DisplayObject& addImage(const GridCell& cell, GridIndex index);
    engine::DisplayObject& addPlaceholder(GridIndex index);
    void bufferRowByRow(const CellRange& range);

    const CoreContext& context_;
    WFStyle& style_;
    engine::Handle<engine::Group> cellGroup_;
    GridParams params_;
    GridParams::Dimensions dimensions_;
    std::set<GridIndex> occupied_;
    std::optional<CellRange> boundary_;
    /// The items of the empty cells, which are in no group.
    std::vector<std::shared_ptr<engine::DisplayObject>> placeholders_;
};

}  // namespace wfkit
