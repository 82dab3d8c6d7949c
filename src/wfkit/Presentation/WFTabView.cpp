/*
 * Builds a content view and a button view, then swaps contents as tabs are chosen. A tap on an
 * unselected button leads to `setContentIndex`, which asks the caller's callback for a content,
 * selects the button and puts the content in place of the old one. The constructor takes the same
 * path for the first tab.
 */
#include "wfkit/Presentation/WFTabView.h"

#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

constexpr engine::Vec2 kTopLeft{0, 0};

// The entry's own style and label win over those in `params`; an unset style or an empty label
// leaves them as they are.
ButtonParams stateParams(ButtonParams params, const StyleRef<ButtonStyle>& style, const std::string& label) {
    if (style) params.style = style;
    if (!label.empty()) params.label = label;
    return params;
}

}  // namespace

WFTabView::WFTabView(const Context& context, TabViewOptions options)
    : Group(context.runtime),
      context_(context),
      options_(std::move(options)),
      contentView_(addView({options_.contentViewParams.x, options_.contentViewParams.y},
                           options_.contentViewParams.zIndex, options_.contentViewParams.backgroundImage)),
      buttonView_(addView({options_.buttonViewParams.x, options_.buttonViewParams.y}, options_.buttonViewParams.zIndex,
                          options_.buttonViewParams.backgroundImage)) {
    // The buttons come first, since `setContentIndex` selects among them.
    addButtons();
    setContentIndex(options_.initialContentIndex);
}

engine::Group& WFTabView::addView(engine::Vec2 position, int zIndex, const ImageSource& background) {
    const auto view = std::make_shared<Group>(runtime());
    view->setPosition(position);
    // Turns a place counted from 1 into an index from 0, so 2 becomes 1; zero and negative places
    // count as 1.
    insertAt(std::max(zIndex, 1) - 1, view);
    if (const auto image = context_.style.newImageFrom(background)) {
        image->setAnchor(kTopLeft);
        view->insert(image).setPosition({});
    }
    return *view;
}

void WFTabView::addButtons() {
    using enum TabViewOptions::Orientation;
    engine::Vec2 next;
    for (const TabEntry& entry : options_.buttons) {
        auto& tab = buttonView_.insert(newTabButton(entry, static_cast<int>(buttons_.size()) + 1));
        tab.setAnchor(kTopLeft);
        tab.setPosition(next);
        buttons_.push_back(&tab);

        // With horizontal buttons 50 and 60 wide and an offset of (4, 0), the buttons start at x =
        // 0, 54 and 118.
        next += options_.buttonOffset;
        if (options_.buttonViewParams.orientation == kHorizontal) next.x += tab.contentWidth();
        if (options_.buttonViewParams.orientation == kVertical) next.y += tab.contentHeight();
    }
}

std::shared_ptr<StateButton<bool>> WFTabView::newTabButton(const TabEntry& entry, int index) {
    ButtonParams notSelected = stateParams(entry.defaultParams, entry.defaultStyle, entry.label);
    // Replaces any `onRelease` in `defaultParams`. The selected state keeps its own, so this
    // handler does not run for the tab that is showing. `entry` may be captured by reference
    // because it lies in `options_`, which is const and lives as long as the tab view.
    notSelected.onRelease = [this, &entry, index] {
        if (entry.sound) context_.audio.playSound(*entry.sound);
        setContentIndex(index);
    };
    return context_.style.newStateButton<bool>(
        {.states = {{false, notSelected}, {true, stateParams(entry.selectedParams, entry.selectedStyle, entry.label)}},
         .initialState = index == options_.initialContentIndex});
}

void WFTabView::setContentIndex(int index) {
    // The new content is made before anything changes, so a null result leaves both selection and
    // content alone.
    const auto content = options_.contentCallback ? options_.contentCallback(index) : nullptr;
    if (!content) return;
    // Inserting comes last because `onInsert` may switch tabs; selecting after it would undo that
    // choice.
    selectButton(index);
    insertTabViewContent(content);
}

void WFTabView::selectButton(int index) {
    // An index that fits no button, such as 0, deselects them all.
    for (int tab = 1; tab <= static_cast<int>(buttons_.size()); ++tab) {
        if (tab == index) button(tab).toFront();
        button(tab).setState(tab == index);
    }
}

void WFTabView::insertTabViewContent(const std::shared_ptr<engine::DisplayObject>& content) {
    removeTabViewContent();
    if (!options_.ignoreReferencePoint) content->setAnchor(kTopLeft);
    contentView_.insert(content).setPosition({});
    // Stored before `onInsert` runs, so that a tab switch made there finds this content and
    // removes it.
    content_ = content;
    if (options_.callbacks.onInsert) options_.callbacks.onInsert(*this, *content);
}

void WFTabView::removeTabViewContent() {
    // The copy makes sure that the object passed to `onRemove` is also the one removed, even if
    // the callback changes `content_`.
    const engine::Handle<engine::DisplayObject> old = content_;
    if (old && options_.callbacks.onRemove) options_.callbacks.onRemove(*this, *old);
    engine::remove(old);
}

}  // namespace wfkit
