#include "wfkit/Core/WFStage.h"

#include <algorithm>
#include <ranges>

#include "engine/Runtime.h"
#include "wfkit/Core/WFMath.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace wfkit {

using engine::Bounds;
using engine::DisplayObject;
using engine::Lifetime;
using Phase = StageEvent::Phase;

namespace {

constexpr double kInsertMargin = 30;

/// The rectangle between the images of two opposite corners.
Bounds mapCorners(const engine::Transform& transform, const Bounds& rect) {
    const auto corner = [&](engine::Vec2 anchor) { return Bounds::around(transform.apply(rect.pointAt(anchor)), {}); };
    return corner({0, 0}).united(corner({1, 1}));
}

}  // namespace

WFStage::WFStage(const CoreContext& context, engine::Group& group, const StageConfiguration& configuration,
                 Hook addItemParamsToBuffer)
    : context_(context), group_(group), addItemParamsToBuffer_(std::move(addItemParamsToBuffer)) {
    setConfiguration(configuration);
}

void WFStage::update(std::optional<int> tick) {
    const Lifetime self(*this);
    tick_ = tick.value_or(tick_ + 1);
    removeItemsFromStage(std::exchange(itemsToRemove_, {}));
    if (self.isAlive()) removeItemsOutOfFrame();
    if (self.isAlive()) updateBuffer();
    if (self.isAlive()) streamInDueRecords();
}

// Every walk is over a copy, since listeners and hooks add and remove as they please.
void WFStage::removeItemsOutOfFrame() {
    const Lifetime self(*this);
    items_ = items();
    const std::vector<Item> staged = items_;
    for (const Item& item : staged | std::views::reverse) {
        if (self.isAlive() && item && shouldRemoveItem(*item)) removeItemFromStage(*item);
    }
}

void WFStage::streamInDueRecords() {
    const Lifetime self(*this);
    const std::vector<Record> buffered = itemParamsBuffer_;
    for (const Record& record : buffered | std::views::reverse) {
        if (!self.isAlive() || !group_) return;
        if (std::ranges::find(itemParamsBuffer_, record) == itemParamsBuffer_.end()) continue;
        if (configuration_.shouldAddItemOnUpdate && shouldInsertItemWithParams(*record)) {
            streamIn(record);
        } else if (shouldRemoveItemParams(*record)) {
            removeParamsFromBuffer(*record);
        }
    }
}

void WFStage::finish() {
    if (onFinish) onFinish(*this);
    removeAllItemsFromStage();
}

void WFStage::setConfiguration(const StageConfiguration& configuration) {
    clearBuffer();
    configuration_ = configuration;
    updateBuffer();
}

void WFStage::updateBuffer() {
    if (std::ssize(itemParamsBuffer_) >= configuration_.minimumBufferSize) return;
    if (dispatchStageEvent(Phase::kLowBuffer) && addItemParamsToBuffer_) addItemParamsToBuffer_(*this);
}

void WFStage::addParamsToBuffer(Record record) {
    engine::require(record != nullptr, "ERROR : WFStage : addParamsToBuffer - no record");
    itemParamsBuffer_.insert(itemParamsBuffer_.begin(), std::move(record));
}

void WFStage::removeParamsFromBuffer(const StageItemParams& record) {
    const auto found = std::ranges::find(itemParamsBuffer_, &record, &Record::get);
    if (found != itemParamsBuffer_.end()) itemParamsBuffer_.erase(found);
}

void WFStage::removeParamsFromBuffer(int index) {
    if (recordAt(index)) itemParamsBuffer_.erase(itemParamsBuffer_.begin() + index - 1);
}

void WFStage::addItemFromBuffer(int index) {
    if (Record record = recordAt(index)) streamIn(std::move(record));
}

WFStage::Record WFStage::recordAt(int index) const {
    return index >= 1 && index <= std::ssize(itemParamsBuffer_) ? itemParamsBuffer_[index - 1] : nullptr;
}

/// The record is looked for afresh: buffering another from the "add" event has shifted its index.
void WFStage::streamIn(Record record) {
    const Lifetime self(*this);
    addItemToStage(*record);
    if (self.isAlive()) removeParamsFromBuffer(*record);
}

void WFStage::addItemToStage(const StageItemParams& record) {
    DisplayObject& item = addItem(record);
    items_.emplace(items_.begin(), item);
    dispatchStageEvent(Phase::kAdd, &item);
}

DisplayObject& WFStage::addItem(const StageItemParams& record) {
    const auto item = record.newItem ? record.newItem(record) : nullptr;
    engine::require(item != nullptr, "ERROR : WFStage : addItem - the record makes no item");
    return group().insert(item);
}

void WFStage::removeItemFromStage(DisplayObject& item) {
    const auto isThis = [&](const Item& known) { return known.get() == &item; };
    if (std::ranges::none_of(items_, isThis)) return;
    // A remover may detach the item rather than remove it, and it has to last until the second event.
    const auto keptAlive = item.shared_from_this();
    if (!dispatchStageEvent(Phase::kRemove, &item)) return;
    std::erase_if(items_, isThis);
    removeItem(item);
    dispatchStageEvent(Phase::kDidRemove, &item);
}

void WFStage::removeItemsFromStage(std::vector<Item> items) {
    const Lifetime self(*this);
    for (const Item& item : items | std::views::reverse) {
        if (self.isAlive() && item) removeItemFromStage(*item);
    }
}

void WFStage::removeAllItemsFromStage() {
    const Lifetime self(*this);
    removeItemsFromStage(items_);
    if (!self.isAlive()) return;
    items_.clear();
    itemsToRemove_.clear();
    clearBuffer();
}

DisplayObject* WFStage::firstItem() const {
    const std::vector<Item> living = items();
    return living.empty() ? nullptr : living.back().get();
}

DisplayObject* WFStage::lastItem() const {
    const std::vector<Item> living = items();
    return living.empty() ? nullptr : living.front().get();
}

std::vector<WFStage::Item> WFStage::items() const {
    std::vector<Item> living = items_;
    std::erase_if(living, [](const Item& item) { return !item; });
    return living;
}

Bounds WFStage::getItemParamsRect(const StageItemParams& record) const {
    return mapCorners(group().contentTransform(),
                      Bounds::around({record.triggerX, record.triggerY}, {record.triggerWidth, record.triggerHeight}));
}

Bounds WFStage::getInsertFrameAbsolute() const {
    const WFScreenDimensions& screen = context_.screen;
    return {.xMin = configuration_.stageOffsetLeft.value_or(screen.screenLeft - kInsertMargin),
            .yMin = configuration_.stageOffsetTop.value_or(screen.screenTop - kInsertMargin),
            .xMax = configuration_.stageOffsetRight.value_or(screen.screenRight + kInsertMargin),
            .yMax = configuration_.stageOffsetBottom.value_or(screen.screenBottom + kInsertMargin)};
}

Bounds WFStage::getRemoveFrameAbsolute() const {
    const Bounds insertFrame = getInsertFrameAbsolute();
    return {.xMin = configuration_.stageExitOffsetLeft.value_or(insertFrame.xMin),
            .yMin = configuration_.stageExitOffsetTop.value_or(insertFrame.yMin),
            .xMax = configuration_.stageExitOffsetRight.value_or(insertFrame.xMax),
            .yMax = configuration_.stageExitOffsetBottom.value_or(insertFrame.yMax)};
}

bool WFStage::rectIsInFrame(const Bounds& rect) const {
    return rectIntersectsRect(rect, getInsertFrameAbsolute());
}

bool WFStage::rectIsOutOfFrame(const Bounds& rect) const {
    return !rectIntersectsRect(rect, getRemoveFrameAbsolute()) && !rectIsInFrame(rect);
}

Bounds WFStage::getInsertFrame() const {
    return mapCorners(group().contentTransform().inverse(), getInsertFrameAbsolute());
}

Bounds WFStage::getRemoveFrame() const {
    return mapCorners(group().contentTransform().inverse(), getRemoveFrameAbsolute());
}

engine::Vec2 WFStage::getStageOffset() const {
    return group().contentToLocal({0, 0});
}

bool WFStage::shouldInsertItemWithParams(StageItemParams& record) const {
    if (!rectIsInFrame(getItemParamsRect(record))) return false;
    if (!record.triggerTick) return true;
    if (!record.startingTick) record.startingTick = tick_;
    return tick_ - *record.startingTick >= *record.triggerTick;
}

bool WFStage::shouldRemoveItemParams(const StageItemParams& record) const {
    return record.isRemovable && rectIsOutOfFrame(getItemParamsRect(record));
}

bool WFStage::shouldRemoveItem(const DisplayObject& item) const {
    return rectIsOutOfFrame(item.contentBounds());
}

bool WFStage::dispatchStageEvent(Phase phase, DisplayObject* item) {
    const Lifetime self(*this);
    const StageEvent event{.phase = phase, .target = this, .item = item};
    if (group_) group_->dispatch(kStageEvent, event);
    if (self.isAlive()) context_.runtime.events().dispatch(kStageEvent, event);
    return self.isAlive();
}

}  // namespace wfkit
