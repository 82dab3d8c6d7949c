/*
 * Fills a stage with cells of a fixed size in and around the screen. Records of cells go into the
 * stage's buffer, and `addItem` turns a record into an image or, for an empty cell, a placeholder.
 * `update` runs the stage first, then works out the range of cells from the insert frame and the
 * present items, and buffers that range again with a ring of one cell around it. `occupied_` ties
 * the steps together: a cell with an item is not buffered again until `removeItem` frees it.
 * Indices start at 1, and on looping axes they run on past the images.
 */
#include "wfkit/Scrolling/WFGridController.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

using engine::Bounds;
using engine::DisplayObject;
using engine::Vec2;

namespace {

/// Stands for an empty cell: it measures as the cell does in the grid's group, without being in it.
class Placeholder final : public DisplayObject {
public:
    Placeholder(engine::Group& grid, engine::Size size) : DisplayObject(grid.runtime()), grid_(grid), size_(size) {}

    std::optional<Bounds> localBounds() const override { return anchored(size_); }
    Bounds contentBounds() const override {
        // The placeholder is not a child of the grid, so the grid's transform has to be applied
        // here.
        return grid_ ? grid_->contentTransform().apply(boundsInParent()) : boundsInParent();
    }
    void draw(engine::Canvas&) const override {}

private:
    engine::Handle<engine::Group> grid_;
    engine::Size size_;
};

StageConfiguration framesAround(const WFScreenDimensions& screen, const GridParams& grid) {
    // Offsets count cells: with the screen's left at 0, cells 100 wide and an offset of 2, the
    // frame starts at -200. An absent exit offset takes the value of the insert one.
    return {
        .stageOffsetLeft = screen.screenLeft - grid.offsetLeft * grid.width,
        .stageOffsetRight = screen.screenRight + grid.offsetRight * grid.width,
        .stageOffsetTop = screen.screenTop - grid.offsetTop * grid.height,
        .stageOffsetBottom = screen.screenBottom + grid.offsetBottom * grid.height,
        .stageExitOffsetLeft = screen.screenLeft - grid.exitOffsetLeft.value_or(grid.offsetLeft) * grid.width,
        .stageExitOffsetRight = screen.screenRight + grid.exitOffsetRight.value_or(grid.offsetRight) * grid.width,
        .stageExitOffsetTop = screen.screenTop - grid.exitOffsetTop.value_or(grid.offsetTop) * grid.height,
        .stageExitOffsetBottom = screen.screenBottom + grid.exitOffsetBottom.value_or(grid.offsetBottom) * grid.height};
}

std::optional<int> imageIndexOnAxis(int index, int count, bool loops) {
    if (count <= 0) return std::nullopt;
    // `count` is added because C++ remainders of negative numbers are not positive. With 4
    // columns, index 0 becomes 4, index 5 becomes 1 and index -1 becomes 3.
    if (loops) return ((index - 1) % count + count) % count + 1;
    return index >= 1 && index <= count ? std::optional(index) : std::nullopt;
}

}  // namespace

struct WFGridController::BufferedCell : StageItemParams {
    GridIndex index;
    GridIndex imageIndex;
};

// The base class is initialised first, so `framesAround` reads `params` before it is moved into
// `params_`.
WFGridController::WFGridController(const CoreContext& context, WFStyle& style, engine::Group& group, GridParams params)
    : WFStage(context, group, framesAround(context.screen, params)),
      context_(context),
      style_(style),
      cellGroup_(group),
      params_(std::move(params)) {
    engine::require(params_.width > 0 && params_.height > 0, "ERROR : WFGridController - a cell needs a size");
    if (const auto& images = params_.images) {
        dimensions_ = {images->empty() ? 0 : static_cast<int>(images->front().size()),
                       static_cast<int>(images->size())};
    } else {
        engine::require(params_.getGridDimensions != nullptr,
                        "ERROR : WFGridController - a grid without images needs getGridDimensions");
        dimensions_ = params_.getGridDimensions(*this);
    }
    loadCoordinate({params_.xInitial, params_.yInitial});
    update();
}

void WFGridController::update(std::optional<int> tick) {
    const engine::Lifetime self(*this);
    if (cellGroup_) WFStage::update(tick);
    // A listener of the stage may have removed the group, or this controller.
    if (!self.isAlive() || !cellGroup_) return;
    updateBoundary();
    updateBoundaryBuffer();
}

void WFGridController::loadCoordinate(Vec2 topLeft) {
    // With a corner at x = 0, a screen 320 wide and cells 100 wide, columns 1 to 4 are buffered.
    const GridIndex first = indexForPosition(topLeft);
    const int lastColumn = static_cast<int>(std::ceil((topLeft.x + context_.screen.screenWidth) / params_.width));
    const int lastRow = static_cast<int>(std::ceil((topLeft.y + context_.screen.screenHeight) / params_.height));
    clearBuffer();
    for (int column = first.column; column <= lastColumn; ++column) {
        bufferRowByRow({column, column, first.row, lastRow});
    }
}

GridIndex WFGridController::indexForPosition(Vec2 position) const {
    // Rounding down, not towards zero, keeps cells left of the origin apart: with a width of 100,
    // x = -10 lies in column 0 and x = 10 in column 1.
    return {1 + static_cast<int>(std::floor(position.x / params_.width)),
            1 + static_cast<int>(std::floor(position.y / params_.height))};
}

Vec2 WFGridController::positionForIndex(GridIndex index) const {
    // The centre of the cell: column 1 of width 100 has it at 50, which `indexForPosition` turns
    // back into 1.
    return {(index.column - 0.5) * params_.width, (index.row - 0.5) * params_.height};
}

std::optional<GridIndex> WFGridController::imageIndexForIndex(GridIndex index) const {
    const auto column = imageIndexOnAxis(index.column, columns(), params_.loops.x);
    const auto row = imageIndexOnAxis(index.row, rows(), params_.loops.y);
    return column && row ? std::optional(GridIndex{*column, *row}) : std::nullopt;
}

void WFGridController::setOccupiedForColumnRow(bool isOccupied, GridIndex index) {
    if (isOccupied) {
        occupied_.insert(index);
    } else {
        occupied_.erase(index);
    }
}

void WFGridController::addBufferParamsForColumnRow(GridIndex index) {
    const auto imageIndex = imageIndexForIndex(index);
    if (!imageIndex || getOccupiedForColumnRow(index)) return;
    const Vec2 center = positionForIndex(index);
    auto cell = std::make_shared<BufferedCell>();
    cell->triggerX = center.x;
    cell->triggerY = center.y;
    cell->triggerWidth = params_.width;
    cell->triggerHeight = params_.height;
    cell->index = index;
    cell->imageIndex = *imageIndex;
    addParamsToBuffer(std::move(cell));
}

DisplayObject& WFGridController::addItem(const StageItemParams& record) {
    const auto* buffered = dynamic_cast<const BufferedCell*>(&record);
    engine::require(buffered != nullptr, "ERROR : WFGridController : addItem - the record is not a cell");
    // The picture is chosen by `imageIndex` but placed by `index`, so that a looping grid can show
    // one cell in several places.
    const GridCell cell = cellAt(buffered->imageIndex);
    DisplayObject& item = cell.image ? addImage(cell, buffered->index) : addPlaceholder(buffered->index);
    addIndexToBoundary(buffered->index);
    setOccupiedForColumnRow(true, buffered->index);
    return item;
}

void WFGridController::removeItem(DisplayObject& item) {
    // The cell is found again from the item's position, which gives the right one while the item
    // stands inside its own cell.
    setOccupiedForColumnRow(false, indexForPosition(item.position()));
    item.removeSelf();
    std::erase_if(placeholders_, [](const auto& placeholder) { return placeholder->isRemoved(); });
}

GridCell WFGridController::cellAt(GridIndex imageIndex) const {
    const auto [column, row] = imageIndex;
    if (params_.images) {
        const std::vector<GridCell>& cells = (*params_.images)[row - 1];
        // A row shorter than the first one, which sets the column count, falls through to the
        // error below.
        if (column <= std::ssize(cells)) return cells[column - 1];
    } else if (params_.getImageForCoordinates) {
        if (auto cell = params_.getImageForCoordinates(*this, imageIndex)) return *std::move(cell);
    }
    throw engine::Error(fmt::format("ERROR : WFGridController : addItem - no cell at column {}, row {}", column, row));
}

DisplayObject& WFGridController::addImage(const GridCell& cell, GridIndex index) {
    engine::Random& random = context_.runtime.random();
    // The braces fix the order of evaluation, so x takes the first random number and y the second,
    // whatever the variations.
    const Vec2 offset{cell.offsetX + random.real() * cell.offsetXVariation,
                      cell.offsetY + random.real() * cell.offsetYVariation};
    const auto image = style_.requireImage(cell.image, "ERROR : WFGridController : addItem - invalid cell image");
    image->setPosition(positionForIndex(index) + offset);

    // The image is already positioned, so the callback can read its place. Its result counts from
    // 1: 3 inserts at 2, anything below 1 goes to the bottom, and no value puts the image on top.
    const auto zIndex = params_.getZIndexForItem ? params_.getZIndexForItem(*this, *image, index) : std::nullopt;
    group().insertAt(zIndex ? std::max(*zIndex, 1) - 1 : group().numChildren(), image);
    return *image;
}

DisplayObject& WFGridController::addPlaceholder(GridIndex index) {
    const auto placeholder = std::make_shared<Placeholder>(group(), engine::Size{params_.width, params_.height});
    placeholder->setPosition(positionForIndex(index));
    // The group does not own the placeholder, so without this entry it would be destroyed on
    // return and the reference would dangle.
    return *placeholders_.emplace_back(placeholder);
}

void WFGridController::updateBoundary() {
    const Bounds frame = getInsertFrame();
    const GridIndex first = indexForPosition({frame.xMin, frame.yMin});
    const GridIndex last = indexForPosition({frame.xMax, frame.yMax});
    boundary_ = {first.column, last.column, first.row, last.row};
    // Items may still stand outside the insert frame, so they widen the range.
    for (const Item& item : items()) addIndexToBoundary(indexForPosition(item->position()));
}

void WFGridController::addIndexToBoundary(GridIndex index) {
    const auto [column, row] = index;
    const CellRange range = boundary_.value_or(CellRange{column, column, row, row});
    boundary_ = {std::min(range.minCol, column), std::max(range.maxCol, column), std::min(range.minRow, row),
                 std::max(range.maxRow, row)};
}

/// Cells are made, and so stacked, in the order in which they are buffered: the range, its sides, its corners.
void WFGridController::updateBoundaryBuffer() {
    if (!boundary_) return;
    const CellRange range = *boundary_;
    // The ring reaches one cell beyond the range on each side. Columns 1 to 4 and rows 1 to 3 give
    // 12 cells, 6 at the sides, 8 above and below and 4 corners, together 30.
    const int left = range.minCol - 1;
    const int right = range.maxCol + 1;
    const int above = range.minRow - 1;
    const int below = range.maxRow + 1;
    clearBuffer();
    bufferRowByRow(range);
    for (const int column : {left, right}) bufferRowByRow({column, column, range.minRow, range.maxRow});
    for (const int row : {below, above}) bufferRowByRow({range.minCol, range.maxCol, row, row});
    for (const int column : {left, right}) {
        for (const int row : {below, above}) addBufferParamsForColumnRow({column, row});
    }
}

void WFGridController::bufferRowByRow(const CellRange& range) {
    // Both ends are included, and a range whose minimum exceeds its maximum buffers nothing.
    for (int row = range.minRow; row <= range.maxRow; ++row) {
        for (int column = range.minCol; column <= range.maxCol; ++column) addBufferParamsForColumnRow({column, row});
    }
}

}  // namespace wfkit
