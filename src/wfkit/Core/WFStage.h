/// Streams items in and out of a group as the view moves over a large world. Records wait in a buffer until their
/// trigger rectangle comes into the insert frame, and the items made from them go once they have left both that and the
/// remove frame. The owner calls `update` whenever the view has moved. A listener of the stage's events may change
/// the stage, or destroy it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Group.h"
#include "wfkit/Core/CoreContext.h"

namespace wfkit {

class WFStage;

/// Derive from it to tell `newItem` or `WFStage::addItem` more.
struct StageItemParams {
    virtual ~StageItemParams() = default;

    /// The trigger rectangle's centre and size, in the group.
    double triggerX = 0;
    double triggerY = 0;
    double triggerWidth = 0;
    double triggerHeight = 0;
    /// Updates to wait, counted from `startingTick`, the first at which the record was in the frame.
    std::optional<int> triggerTick;
    std::optional<int> startingTick;
    /// Dropped from the buffer while it is out of sight.
    bool isRemovable = false;
    std::function<std::shared_ptr<engine::DisplayObject>(const StageItemParams&)> newItem;
};

struct StageConfiguration {
    bool shouldAddItemOnUpdate = true;
    int minimumBufferSize = 0;
    /// For whoever fills the buffer; the stage sets no limit.
    int maximumBufferSize = 20;
    /// The insert frame on the screen; by default 30 units beyond each edge.
    std::optional<double> stageOffsetLeft, stageOffsetRight, stageOffsetTop, stageOffsetBottom;
    /// The remove frame; by default the insert frame.
    std::optional<double> stageExitOffsetLeft, stageExitOffsetRight, stageExitOffsetTop, stageExitOffsetBottom;
};

/// Dispatched on the group, then globally.
struct StageEvent {
    enum class Phase { kLowBuffer, kAdd, kRemove, kDidRemove };
    Phase phase = Phase::kLowBuffer;
    WFStage* target = nullptr;
    /// Valid during the call; null for a low buffer.
    engine::DisplayObject* item = nullptr;
};
inline constexpr engine::Event<StageEvent> kStageEvent{"stage"};

class WFStage : public virtual engine::Trackable {
public:
    using Item = engine::Handle<engine::DisplayObject>;
    using Record = std::shared_ptr<StageItemParams>;
    using Hook = std::function<void(WFStage&)>;

    /// `addItemParamsToBuffer` is called whenever the buffer is low, here already.
    WFStage(const CoreContext& context, engine::Group& group, const StageConfiguration& configuration = {},
            Hook addItemParamsToBuffer = {});

    Hook onFinish;

    void init() { update(); }
    /// The tick is by default one more than the last.
    virtual void update(std::optional<int> tick = std::nullopt);
    /// Calls `onFinish`, then clears everything.
    virtual void finish();
    /// Also empties the buffer.
    void setConfiguration(const StageConfiguration& configuration);

    void clearBuffer() { itemParamsBuffer_.clear(); }
    void updateBuffer();
    void addParamsToBuffer(Record record);
    void removeParamsFromBuffer(const StageItemParams& record);
    /// Indices count from 1, the latest record.
    void removeParamsFromBuffer(int index);
    void addItemFromBuffer(int index);

    void addItemToStage(const StageItemParams& record);
    void removeItemFromStage(engine::DisplayObject& item);
    /// From the last to the first.
    void removeItemsFromStage(std::vector<Item> items);
    void removeAllItemsFromStage();
    void removeItemOnUpdate(engine::DisplayObject& item) { itemsToRemove_.emplace_back(item); }

    /// The earliest and the latest that are still on the stage; null when there is none.
    engine::DisplayObject* firstItem() const;
    engine::DisplayObject* lastItem() const;
    /// Both hold the latest first.
    std::vector<Item> items() const;
    const std::vector<Record>& itemParamsBuffer() const { return itemParamsBuffer_; }
    const StageConfiguration& configuration() const { return configuration_; }
    engine::Group& group() const { return *group_; }
    int tick() const { return tick_; }

    /// On the screen.
    engine::Bounds getItemParamsRect(const StageItemParams& record) const;
    engine::Bounds getInsertFrameAbsolute() const;
    engine::Bounds getRemoveFrameAbsolute() const;
    bool rectIsInFrame(const engine::Bounds& rect) const;
    bool rectIsOutOfFrame(const engine::Bounds& rect) const;
    /// In the group.
    engine::Bounds getInsertFrame() const;
    engine::Bounds getRemoveFrame() const;
    engine::Vec2 getStageOffset() const;

    virtual bool shouldInsertItemWithParams(StageItemParams& record) const;
    virtual bool shouldRemoveItemParams(const StageItemParams& record) const;
    virtual bool shouldRemoveItem(const engine::DisplayObject& item) const;

protected:
    /// Makes the item and inserts it into the group.
    virtual engine::DisplayObject& addItem(const StageItemParams& record);
    virtual void removeItem(engine::DisplayObject& item) { item.removeSelf(); }
    /// False when a listener has destroyed the stage.
    bool dispatchStageEvent(StageEvent::Phase phase, engine::DisplayObject* item = nullptr);

private:
    Record recordAt(int index) const;
    void removeItemsOutOfFrame();
    void streamInDueRecords();
    void streamIn(Record record);

    const CoreContext& context_;
    engine::Handle<engine::Group> group_;
    StageConfiguration configuration_;
    Hook addItemParamsToBuffer_;
    std::vector<Item> items_;
    std::vector<Item> itemsToRemove_;
    std::vector<Record> itemParamsBuffer_;
    int tick_ = 0;
};

}  // namespace wfkit
