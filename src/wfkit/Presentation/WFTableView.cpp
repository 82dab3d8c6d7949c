/*
 * Lays out all entries once as a table of heights, then shows the records through a small set of
 * reused rows. Touches, flings, tweens and the wheel all scroll through `moveTo`, which shifts the
 * row layer, pins the headers and refills rows that have left the view. A press measures speed on
 * each frame, and its release turns that speed into a fling. `motion_` holds either the measuring
 * or the fling, so both can share `lastTime_`.
 */
#include "wfkit/Presentation/WFTableView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <ranges>

#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace wfkit {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;

// One row more than fills the view may be needed when the list stands between two rows. The second
// lets `updateRender` take a row from one end only after it has left the view.
constexpr double kSpareRows = 2;
constexpr double kHeaderHeight = 24;
constexpr engine::Color kHeaderColor = engine::Color::gray(0.35);
constexpr double kLabelMargin = 20;
constexpr double kLabelY = 24;

constexpr engine::Millis kHighlightDelay = 100ms;
constexpr engine::Millis kReturnTime = 400ms;
/// A finger that has travelled this far has not tapped.
constexpr double kTapDistance = 10;
/// The share of its speed that a fling keeps from one frame to the next.
constexpr double kFriction = 0.9;
/// Both in units a millisecond.
constexpr double kLeastVelocity = 0.01;
constexpr double kScrollToVelocity = 100;

void check(const ListParams& params, bool hasCategories) {
    using engine::require;
    require(params.onRelease != nullptr, "ERROR : WFTableView - onRelease is required");
    // `createRender` divides by it.
    require(params.rowSize > 0, "ERROR : WFTableView - rowSize must be positive");
    // `setHighlighted` shows one picture and hides the other, so it needs both once there is an
    // `overFile`.
    require(params.overFile.empty() || !params.defaultFile.empty(), "ERROR : WFTableView - overFile needs defaultFile");
    require(params.defaultFile.empty() || (params.bgWidth > 0 && params.bgHeight > 0),
            "ERROR : WFTableView - a picture needs bgWidth and bgHeight");
    require(params.order.empty() || hasCategories, "ERROR : WFTableView - order needs cat");
}

}  // namespace

ListItem::ListItem(engine::Runtime& runtime, const ListParams& params) : Group(runtime) {
    const auto addPicture = [&](const std::string& file) -> engine::Image* {
        if (file.empty()) return nullptr;
        auto& picture = add<engine::Image>(file);
        picture.setSize({params.bgWidth, params.bgHeight});
        // Placed by its centre: half its size in from the corner, plus the shift.
        picture.setPosition({params.bgWidth / 2 + params.offsetX, params.bgHeight / 2});
        return &picture;
    };
    if (params.backgroundColor) {
        // Has no size until `fill` knows what it must cover. It is added first so that it lies
        // below the pictures.
        background_ = add<engine::Rect>(engine::Size{});
        background_->fillColor = *params.backgroundColor;
    }
    default_ = addPicture(params.defaultFile);
    over_ = addPicture(params.overFile);
    setHighlighted(false);
}

bool ListItem::isHighlighted() const {
    return over_ && over_->isVisible;
}

void ListItem::fill(int id, const std::shared_ptr<engine::DisplayObject>& content) {
    engine::require(content != nullptr, "ERROR : WFTableView - the callback gave no content");
    id_ = id;
    // The row is reused, so the content of its last entry must go before the next one is added.
    engine::remove(content_);
    content_ = insert(content);
    if (!background_) return;

    // The background covers the content and the resting picture together. The pressed picture has
    // the same size and place, so it needs no share in this.
    engine::Bounds covered = content->boundsInParent();
    if (default_) covered = covered.united(default_->boundsInParent());
    background_->setSize(covered.size());
    background_->setPosition(covered.center());
}

void ListItem::setHighlighted(bool highlighted) {
    // Without a pressed picture the resting one stays visible, and `isHighlighted` is false even
    // for the highlighted entry.
    if (!over_) return;
    over_->isVisible = highlighted;
    default_->isVisible = !highlighted;
}

WFTableView::WFTableView(const CoreContext& context, Source source, ListParams params)
    : Group(context.runtime),
      source_(std::move(source)),
      params_(std::move(params)),
      viewSize_(context.screen.contentHeight - params_.top - params_.bottom),
      screenWidth_(context.screen.contentWidth),
      listItems_(add<Group>()) {
    // Runs before any row is made, since the rows rely on these rules.
    check(params_, source_.category != nullptr);
    y = params_.top;
    if (source_.category) {
        appendCategories();
    } else {
        for (std::size_t record = 0; record < source_.count; ++record) appendEntry(ListItemData::Type::kData, record);
    }
    createRender();
    // Headers are created without a y of their own; this gives them their first places.
    moveCat();
    on(engine::kWheel, *this, [this](const engine::WheelEvent& event) { return wheel(event); });
}

void WFTableView::scrollTo(double yVal) {
    yVal_ = yVal;
    if (!listItems_) return;
    // Positive speed moves the rows down, towards the start. At 60 frames a second the first step
    // is 100 * 0.9 * 16.7, about 1,500 units, and each further step is a tenth shorter, which adds
    // up to about 15,000. `scrollList` stops it earlier at the start.
    velocity_ = kScrollToVelocity;
    startFling();
}

void WFTableView::cleanUp() {
    // Everything that runs on a frame stops before the rows go. The lists of plain pointers are
    // emptied before `removeChildren`, so that a later `highlight`, as at the end of `release`,
    // finds no row to touch.
    motion_.reset();
    highlighter_.reset();
    tween_.cancel();
    press_.reset();
    rows_.clear();
    headers_.clear();
    removeChildren();
}

std::shared_ptr<engine::DisplayObject> WFTableView::newLabel(engine::Runtime& runtime, const std::string& text) {
    auto label = std::make_shared<engine::Text>(
        runtime, engine::TextOptions{.text = text, .font = engine::kSystemFontBold, .fontSize = 16});
    label->setPosition({std::floor(label->width() / 2) + kLabelMargin, kLabelY});
    return label;
}

// Entries

void WFTableView::appendEntry(ListItemData::Type type, std::size_t objectData) {
    // The height so far is the new entry's top edge. With rows 60 high, a header and two records
    // get 0, 24 and 84, and the total becomes 144.
    itemData_.push_back({type, objectData, totalHeight_});
    const bool isRecord = type == ListItemData::Type::kData;
    // Taken after the push, so ids count from 1. In the same example `recordIds_` holds 2 and 3.
    if (isRecord) recordIds_.push_back(static_cast<int>(itemData_.size()));
    totalHeight_ += isRecord ? params_.rowSize : kHeaderHeight;
}

// The map gathers the records of each category, and the vector keeps the order in which categories
// were first named, which the map would lose.
void WFTableView::appendCategories() {
    std::vector<std::string> categories;
    std::map<std::string, std::vector<std::size_t>> records;
    const auto recordsOf = [&](const std::string& category) -> std::vector<std::size_t>& {
        const auto [found, isNew] = records.try_emplace(category);
        if (isNew) categories.push_back(category);
        return found->second;
    };
    // Named before any record is read, so these come first. A repeated name is ignored, and one
    // without records still gets a header.
    for (const std::string& category : params_.order) recordsOf(category);
    for (std::size_t record = 0; record < source_.count; ++record)
        recordsOf(source_.category(record)).push_back(record);

    for (const std::string& category : categories) {
        addHeader(category);
        for (const std::size_t record : records[category]) appendEntry(ListItemData::Type::kData, record);
    }
}

/// Headers lie in the list itself, over the row layer, so that they can stay while it moves.
void WFTableView::addHeader(const std::string& category) {
    appendEntry(ListItemData::Type::kHeader, headers_.size());
    const engine::Size size{params_.bgWidth > 0 ? params_.bgWidth : screenWidth_, kHeaderHeight};
    // Headers use the same touch handler as rows, which lets a finger drag the list by them. They
    // get no `overFile`, so a press does not highlight them.
    ListItem& header = newListItem(*this, {.defaultFile = params_.categoryBackground,
                                           .bgWidth = size.width,
                                           .bgHeight = size.height,
                                           .offsetX = params_.offsetX});
    if (params_.categoryBackground.empty()) {
        auto& band = header.add<engine::Rect>(size);
        band.setPosition({size.width / 2 + params_.offsetX, size.height / 2});
        band.fillColor = kHeaderColor;
    }
    const auto content = params_.headerCallback ? params_.headerCallback(category) : newLabel(runtime(), category);
    // `newLabel` places its text for a row; a header is lower, so the text is moved to its middle.
    if (!params_.headerCallback) content->y = kHeaderHeight / 2;
    header.fill(static_cast<int>(itemData_.size()), content);
    headers_.push_back(&header);
}

// Rows

ListItem& WFTableView::newListItem(Group& layer, const ListParams& params) {
    auto& row = layer.add<ListItem>(params);
    // The handler belongs to the row object, not to an entry. It reads `row.id()` when an event
    // comes, because the row may have been refilled since.
    row.on(engine::kTouch, *this, [this, &row](const TouchEvent& event) { return newListItemHandler(row, event); });
    return row;
}

void WFTableView::createRender() {
    // A view of 412 and rows of 60 give 7 + 2 = 9 rows. A negative view size counts as 0, since
    // the result becomes an unsigned number.
    const double wanted = std::ceil(std::max(0.0, viewSize_) / params_.rowSize) + kSpareRows;
    // With no more records than this, each has a row from the start and `updateRender` never moves
    // one.
    const std::size_t count = std::min(static_cast<std::size_t>(wanted), recordIds_.size());
    for (std::size_t place = 0; place < count; ++place) {
        render(*rows_.emplace_back(&newListItem(*listItems_, params_)), place);
    }
}

void WFTableView::render(ListItem& row, std::size_t place) {
    const int id = recordIds_[place];
    row.fill(id, source_.content(entry(id).objectData));
    row.y = entry(id).yInit;
    // The highlight belongs to an entry, so a reused row must drop that of its last entry or take
    // on that of its new one.
    row.setHighlighted(highlighted_ == id);
}

void WFTableView::updateRender() {
    const double viewTop = -listItems_->y;
    // A list with a further entry to show has all of its rows, so it has a second to last one.
    const auto lacksRowBelow = [&] { return rows_[rows_.size() - 2]->y + params_.rowSize < viewTop + viewSize_; };
    // A loop, because one step of a fling can pass several rows.
    while (!showsLastEntry() && lacksRowBelow()) {
        ListItem& row = *rows_.front();
        // The first place after the rows shown; it must be worked out before `rows_` and
        // `firstPlace_` change.
        render(row, firstPlace_ + rows_.size());
        // Keeps the order of the layer's children the same as that of `rows_`.
        row.toFront();
        rows_.pop_front();
        rows_.push_back(&row);
        ++firstPlace_;
    }
    while (!showsFirstEntry() && rows_.front()->y > viewTop) {
        ListItem& row = *rows_.back();
        render(row, firstPlace_ - 1);
        row.toBack();
        rows_.pop_back();
        rows_.push_front(&row);
        --firstPlace_;
    }
}

void WFTableView::moveCat() {
    double nextY = std::numeric_limits<double>::infinity();
    // Goes from the last header to the first, since each one is limited by the header below it.
    // With headers at 0 and 144 and the list at -130, the second stands at 14 and pushes the first
    // from 0 up to 14 - 24 = -10.
    for (ListItem* header : std::views::reverse(headers_)) {
        const double pinned = std::max(0.0, entry(header->id()).yInit + listItems_->y);
        header->y = nextY = std::min(pinned, nextY - kHeaderHeight);
        // The view ends above the bottom margin, but rows are not clipped there, so headers stay
        // visible down to the edge of the screen.
        header->isVisible = header->y > -kHeaderHeight && header->y < viewSize_ + params_.bottom;
    }
}

void WFTableView::moveTo(double offset) {
    // Must come first, as both calls below work from the new offset.
    listItems_->y = offset;
    moveCat();
    updateRender();
}

void WFTableView::highlight(std::optional<int> id) {
    highlighted_ = id;
    // An empty `id` matches no row and so clears them all. An entry without a row at the moment
    // gets its highlight from `render` later.
    for (ListItem* row : rows_) row->setHighlighted(id == row->id());
}

void WFTableView::dropPassingHighlight() {
    highlighter_.reset();
    // `onRelease` may have removed the list, so the rows are left alone then.
    if (!keepsSelection_ && !isRemoved()) highlight(std::nullopt);
}

// Touches

bool WFTableView::newListItemHandler(ListItem& row, const TouchEvent& event) {
    // A press whose touch was taken elsewhere never hears of its end.
    const bool isHeld = press_ && press_->row.get() == runtime().input().focus(press_->touch);
    if (event.phase == TouchPhase::kBegan) {
        // A second finger does not take over while the first one holds the list.
        if (!isHeld) press(row, event);
    } else if (isHeld && press_->touch == event.id) {
        if (event.isOver()) return release(row, event);
        drag(event);
    }
    return true;
}

void WFTableView::press(ListItem& row, const TouchEvent& event) {
    // With the focus, the row goes on getting this touch after the finger has left it.
    runtime().input().setFocus(row, event.id);
    press_ = Press{event.id, row, event.position.y, event.position.y};
    tween_.cancel();
    velocity_ = 0;
    // The first speed sample is measured from here and not from an earlier motion.
    prevY_ = listItems_->y;
    lastTime_ = runtime().now();
    motion_ = everyFrame([this] { trackVelocity(); });
    // Waits instead of highlighting at once, so that a quick drag does not make the row flash.
    // `drag` and `release` both call it off.
    if (row.over_) highlighter_ = everyFrame([this, id = row.id(), time = lastTime_] { showHighlight(id, time); });
}

void WFTableView::drag(const TouchEvent& event) {
    dropPassingHighlight();
    // The distance since the last event, not since the press; `prevPos` moves on in the same step.
    const double delta = event.position.y - std::exchange(press_->prevPos, event.position.y);
    const double offset = listItems_->y;
    const bool resists = (showsFirstEntry() && offset > params_.top) || (showsLastEntry() && offset < params_.bottom);
    moveTo(offset + (resists ? delta / 2 : delta));
}

bool WFTableView::release(ListItem& row, const TouchEvent& event) {
    // A cancelled touch, one that ends outside the row, or one that ends 10 units or more above or
    // below its start is no tap.
    const bool isTap = event.phase == TouchPhase::kEnded && row.contentBounds().contains(event.position) &&
                       std::abs(event.position.y - press_->startPos) < kTapDistance;
    press_.reset();
    runtime().input().releaseFocus(row);
    // Needed even at zero speed: the press may have stopped a return to an end, and `scrollList`
    // starts it again. It comes before `onRelease`, so that a `scrollTo` or `cleanUp` called there
    // has the last word.
    startFling();

    bool handled = true;
    // Headers end here without a call.
    if (isTap && entry(row.id()).typeData == ListItemData::Type::kData) {
        highlight(row.id());
        // A copy, because the event is const and its target must be this row for `ListItem::of`.
        TouchEvent tap = event;
        tap.target = &row;
        handled = params_.onRelease(tap);
    }
    dropPassingHighlight();
    return handled;
}

// Frames

engine::Subscription WFTableView::everyFrame(std::function<void()> handler) {
    return runtime().events().on(engine::kEnterFrame, std::move(handler)).limitedTo(*this);
}

engine::Millis WFTableView::takeElapsed() {
    // Reads the clock and restarts it in one step, so that no time is counted twice.
    const engine::Millis now = runtime().now();
    return now - std::exchange(lastTime_, now);
}

void WFTableView::showHighlight(int id, engine::Millis startTime) {
    if (engine::hasReached(startTime + kHighlightDelay, runtime().now())) return;
    highlight(id);
    // The highlight is set once, so the frame handler has done its work.
    highlighter_.reset();
}

void WFTableView::trackVelocity() {
    const engine::Millis elapsed = takeElapsed();
    // Moving 32 units in 16 ms gives 2. A finger that rests before it lifts gives samples of 0, so
    // no fling follows. Without elapsed time the last speed stays, which avoids a division by
    // zero.
    if (elapsed > 0ms) velocity_ = (listItems_->y - std::exchange(prevY_, listItems_->y)) / elapsed.count();
}

void WFTableView::startFling() {
    tween_.cancel();
    lastTime_ = runtime().now();
    motion_ = everyFrame([this] { scrollList(); });
}

void WFTableView::scrollList() {
    // Even the last frame goes on below, so that the list comes to rest on a whole unit and is
    // still checked against its ends.
    if (std::abs(velocity_) < kLeastVelocity) {
        velocity_ = 0;
        motion_.reset();
    }
    velocity_ *= kFriction;
    // At a speed of 2 and 16 ms a frame, the step is 1.8 * 16 = 28.8, which takes the list from
    // -100 to -72 after rounding down.
    moveTo(std::floor(listItems_->y + velocity_ * takeElapsed().count()));

    const std::optional<double> end = endPassed();
    if (!end) return;
    velocity_ = 0;
    motion_.reset();
    // Runs through `moveTo`, so that headers and rows follow on the way back too.
    const engine::TweenTrack offset{[this] { return listItems_->y; }, [this](double value) { moveTo(value); }, *end};
    tween_ = runtime().tweens().animate(
        *this, {.tracks = {offset}, .time = kReturnTime, .transition = engine::easing::outQuad});
}

bool WFTableView::wheel(const engine::WheelEvent& event) {
    // The difference of two converted points gives the wheel's step in the list's own units,
    // whatever its position or scale.
    const double delta = contentToLocal(event.position + event.delta).y - contentToLocal(event.position).y;
    if (delta == 0 || !listItems_) return false;
    // A finger has it.
    if (press_ && runtime().input().isDown(press_->touch)) return true;
    motion_.reset();
    tween_.cancel();
    // A list shorter than its view gets 0 here and cannot move. It also keeps the lower limit of
    // the clamp from exceeding the upper one. With a view of 412 and a height of 1,000, the end is
    // at -588.
    const double farEnd = std::min(0.0, std::ceil(viewSize_ - totalHeight_));
    moveTo(std::clamp(listItems_->y + delta, farEnd, 0.0));
    return true;
}

// Relies on `firstPlace_` being up to date, so it must follow `moveTo`.
std::optional<double> WFTableView::endPassed() const {
    const double offset = listItems_->y;
    if (showsFirstEntry() && offset > 0) return 0;
    if (!showsLastEntry() || offset >= 0) return std::nullopt;

    const double farEnd = viewSize_ - totalHeight_;
    // All entries fit into the view, so the start is the only place to rest.
    if (farEnd >= 0) return 0;
    // Half a row of slack is allowed past the far end. With that end at -588 and rows of 60, the
    // list may rest at -610, but from -620 it returns to -588.
    if (offset < farEnd - params_.rowSize / 2) return std::ceil(farEnd);
    return std::nullopt;
}

}  // namespace wfkit
