/// A vertical list of equally high rows over any number of records. It keeps only the rows that fill its view and two
/// more, and refills them as they go from one end to the other. It follows the finger, flings on after a release and
/// returns when it has gone past an end. Nothing runs while it rests, and it does not clip its rows. The wheel moves it
/// as a drag would, between its ends and without a fling.
///
///     auto list = WFTableView::newList<Score>(context, {.data = scores, .callback = scoreLine}, {.onRelease = pick});
///
/// Records may be grouped under category headers, each of which stays at the top of the view until the next one pushes
/// it out. A header can be dragged but not tapped.
#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "wfkit/Core/CoreContext.h"

namespace engine {
class Image;
class Rect;
}  // namespace engine

namespace wfkit {

/// Makes what a row shows, in coordinates that start at the row's top left corner.
template <class Record>
using ListContent = std::function<std::shared_ptr<engine::DisplayObject>(const Record&)>;

template <class Record>
struct ListRecords {
    std::vector<Record> data;
    /// Texts can do without: they are then shown in bold white.
    ListContent<Record> callback;
    /// Gives a record's category. A list without it has no headers.
    std::function<std::string(const Record&)> cat;
};

struct ListParams {
    /// The pictures behind a row at rest and pressed, both shown at `bgWidth` by `bgHeight`.
    std::string defaultFile, overFile;
    double bgWidth = 0;
    double bgHeight = 0;
    /// Required. Called for a tap, with the row as the event's target; tells whether the touch is handled.
    std::function<bool(const engine::TouchEvent&)> onRelease;
    /// The space that is left of the screen above and below the list.
    double top = 20;
    double bottom = 48;
    /// Shifts the pictures.
    double offsetX = 0;
    double rowSize = 60;
    std::optional<engine::Color> backgroundColor;
    /// The categories that come first. The others follow in the order in which the records name them.
    std::vector<std::string> order;
    /// The picture behind a header; a grey band without one.
    std::string categoryBackground;
    /// What a header shows; the category in bold white without it.
    ListContent<std::string> headerCallback;
};

/// One entry of a list.
struct ListItemData {
    enum class Type { kData, kHeader };

    Type typeData = Type::kData;
    /// Where its record stands in the data, or its category among the categories, from 0.
    std::size_t objectData = 0;
    /// Its top edge in the row layer.
    double yInit = 0;
};

/// A row, which shows one entry after another.
class ListItem final : public engine::Group {
public:
    ListItem(engine::Runtime& runtime, const ListParams& params);
    /// The row that an `onRelease` is called for.
    static ListItem& of(const engine::TouchEvent& event) { return dynamic_cast<ListItem&>(*event.target); }

    /// The number of the entry shown, from 1.
    int id() const { return id_; }
    bool isHighlighted() const;

private:
    friend class WFTableView;

    void fill(int id, const std::shared_ptr<engine::DisplayObject>& content);
    void setHighlighted(bool highlighted);

    int id_ = 0;
    engine::Handle<engine::Rect> background_;
    engine::Handle<engine::Image> default_, over_;
    engine::Handle<engine::DisplayObject> content_;
};

class WFTableView final : public engine::Group {
public:
    /// The records, known only by their places.
    struct Source {
        std::size_t count = 0;
        ListContent<std::size_t> content;
        std::function<std::string(std::size_t)> category;
    };

    WFTableView(const CoreContext& context, Source source, ListParams params);
    template <class Record = std::string>
    static std::shared_ptr<WFTableView> newList(const CoreContext& context, ListRecords<Record> records,
                                                ListParams params);

    /// In display order, the headers among them.
    const std::vector<ListItemData>& itemData() const { return itemData_; }
    /// The layer that holds the rows in order. Its y is how far the list is scrolled: 0 at the start, then negative.
    engine::Group& listItems() const { return *listItems_; }
    std::size_t numRender() const { return rows_.size(); }
    double viewSize() const { return viewSize_; }

    /// Throws the list towards its start, which it reaches from up to some 15,000 units away. `yVal` is only kept.
    void scrollTo(double yVal = 0);
    double yVal() const { return yVal_; }
    /// From now on the entry that was highlighted last stays so.
    void enableSelected() { keepsSelection_ = true; }
    /// Stops the list and empties it for good.
    void cleanUp();

private:
    struct Press {
        engine::TouchId touch = 0;
        engine::Handle<ListItem> row;
        double startPos = 0;
        double prevPos = 0;
    };

    static std::shared_ptr<engine::DisplayObject> newLabel(engine::Runtime& runtime, const std::string& text);

    void appendEntry(ListItemData::Type type, std::size_t objectData);
    void appendCategories();
    void addHeader(const std::string& category);
    const ListItemData& entry(int id) const { return itemData_[static_cast<std::size_t>(id - 1)]; }

    ListItem& newListItem(engine::Group& layer, const ListParams& params);
    void createRender();
    /// Makes `row` show the record at this place in the display order.
    void render(ListItem& row, std::size_t place);
    void updateRender();
    bool showsFirstEntry() const { return firstPlace_ == 0; }
    bool showsLastEntry() const { return firstPlace_ + rows_.size() == recordIds_.size(); }
    void moveCat();
    void moveTo(double offset);
    void highlight(std::optional<int> id);
    void dropPassingHighlight();

    bool newListItemHandler(ListItem& row, const engine::TouchEvent& event);
    void press(ListItem& row, const engine::TouchEvent& event);
    void drag(const engine::TouchEvent& event);
    bool release(ListItem& row, const engine::TouchEvent& event);
    bool wheel(const engine::WheelEvent& event);

    engine::Subscription everyFrame(std::function<void()> handler);
    /// The time since the last call, or since the motion began.
    engine::Millis takeElapsed();
    void showHighlight(int id, engine::Millis startTime);
    void trackVelocity();
    void startFling();
    void scrollList();
    /// Where the list must return to, if it has gone past an end.
    std::optional<double> endPassed() const;

    const Source source_;
    const ListParams params_;
    const double viewSize_;
    const double screenWidth_;
    std::vector<ListItemData> itemData_;
    /// The numbers of the entries that are records.
    std::vector<int> recordIds_;
    double totalHeight_ = 0;

    engine::Handle<engine::Group> listItems_;
    std::deque<ListItem*> rows_;
    /// Where in `recordIds_` the first row is.
    std::size_t firstPlace_ = 0;
    std::vector<ListItem*> headers_;
    std::optional<int> highlighted_;
    bool keepsSelection_ = false;

    std::optional<Press> press_;
    /// In units a millisecond.
    double velocity_ = 0;
    double prevY_ = 0;
    engine::Millis lastTime_{};
    double yVal_ = 0;
    /// Samples the velocity while the list is held, and flings it afterwards.
    engine::Subscription motion_;
    engine::Subscription highlighter_;
    engine::Tween tween_;
};

template <class Record>
std::shared_ptr<WFTableView> WFTableView::newList(const CoreContext& context, ListRecords<Record> records,
                                                  ListParams params) {
    if constexpr (std::convertible_to<Record, std::string>) {
        if (!records.callback) {
            records.callback = [&runtime = context.runtime](const Record& text) { return newLabel(runtime, text); };
        }
    }
    engine::require(records.callback != nullptr, "ERROR : WFTableView - records that are no texts need a callback");

    const auto kept = std::make_shared<const ListRecords<Record>>(std::move(records));
    Source source{kept->data.size(), [kept](std::size_t index) { return kept->callback(kept->data[index]); }};
    if (kept->cat) source.category = [kept](std::size_t index) { return kept->cat(kept->data[index]); };
    return std::make_shared<WFTableView>(context, std::move(source), std::move(params));
}

}  // namespace wfkit
