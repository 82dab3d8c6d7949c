/*
 * Keeps a scene's contents in an inner group whose child order is the stack order, and takes each
 * one through being placed, started, stopped and removed. Pushes end in place() and removals in
 * pop(), which move the content's place_ from state to state. That state is what keeps a nested
 * stop or a closing callback from popping the same content twice, so a new way in or out has to go
 * through the same two.
 */
#include "wfkit/Presentation/WFContentStack.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/display/Shapes.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFDefaultContent.h"
#include "wfkit/Presentation/WFTouchLocker.h"

namespace wfkit {
namespace {

/// Gives the stack its bounds, whatever it holds.
std::shared_ptr<engine::Rect> newSizingRect(const CoreContext& context, const ContentStackConfig& config) {
    const WFScreenDimensions& screen = context.screen;
    const engine::Size size{config.width.value_or(screen.screenWidth + 2 * kContentMargin),
                            config.height.value_or(screen.screenHeight + 2 * kContentMargin)};
    auto rect = std::make_shared<engine::Rect>(context.runtime, size);
    // The anchor is worked out from the final size, so the left edge stays one margin outside the
    // screen whatever the width: with screenLeft 0 and a width of 336 it is 8 / 336, which puts
    // the edge at -8.
    rect->setAnchor({config.anchorX.value_or((kContentMargin - screen.screenLeft) / size.width),
                     config.anchorY.value_or((kContentMargin - screen.screenTop) / size.height)});
    rect->isVisible = false;
    return rect;
}

}  // namespace

WFContentStack::WFContentStack(const CoreContext& context, const ContentStackConfig& config)
    : Group(context.runtime),
      WFGameObject(context, config.gameObjectConfig.notifications, config.gameObjectConfig.callbacks),
      context_(context),
      stack_(add<engine::Group>()) {
    // Goes beneath the inner group and not into it, so the rectangle is never counted or popped as
    // a content.
    insertAt(0, newSizingRect(context, config));
}

std::optional<int> WFContentStack::getIndexOfContent(const Content& content) const {
    const std::optional<std::size_t> index = stack_.indexOf(content);
    return index ? std::optional(static_cast<int>(*index) + 1) : std::nullopt;
}

Content* WFContentStack::peekContent(int index) const {
    // With three contents, 0 becomes -1 and so 3, the top, while -4 resolves to 0, an empty
    // position that gives null.
    return contentAtPosition(resolveIndex(index == 0 ? -1 : index));
}

Content& WFContentStack::pushContentAtIndex(int index, const ContentFactory& factory) {
    std::shared_ptr<Content> content = factory ? factory(*this) : nullptr;
    if (!content) content = std::make_shared<WFDefaultContent>(*this);
    place(index, content);
    return *content;
}

Content& WFContentStack::pushContentAndStart(const ContentFactory& factory) {
    Content& content = pushContent(factory);
    content.gameObject_start();
    return content;
}

Content* WFContentStack::pushUnderContent(const Content& oldContent, const ContentFactory& factory) {
    const std::optional<int> index = getIndexOfContent(oldContent);
    // The new content takes the old one's position: under a content at 2 it lands at 2, and the
    // old one moves up to 3.
    return index ? &pushContentAtIndex(*index, factory) : nullptr;
}

Content* WFContentStack::pushUnderContentAndStart(const Content& oldContent, const ContentFactory& factory) {
    Content* content = pushUnderContent(oldContent, factory);
    if (content) content->gameObject_start();
    return content;
}

void WFContentStack::pushContentAndStartWithConfigurableLoading(LoadingConfig loadingConfig, ContentFactory factory) {
    loadingConfig.callback = [self = engine::Handle<WFContentStack>(*this), callback = loadingConfig.callback,
                              factory = std::move(factory)] {
        if (callback) callback();
        // Tested after the caller's callback, which may itself have done away with the stack.
        if (self) self->pushContentAndStart(factory);
    };
    if (context_.platform.simulator) return loadingConfig.callback();
    pushContentAndStart(contentAt(context_.configWF.libPath + std::string(kLoadingContentPath), loadingConfig));
}

void WFContentStack::pushContentAndStartWithLoading(ContentFactory factory) {
    pushContentAndStartWithConfigurableLoading({}, std::move(factory));
}

Content& WFContentStack::stopContent(Content& content) {
    content.gameObject_stop();
    return content;
}

Content* WFContentStack::popContentAtIndex(int index) {
    if (isEmpty()) {
        runtime().log().print("WARNING : WFContentStack : attempting to popContent on an empty contentStack .");
        return nullptr;
    }
    const int position = resolveIndex(index);
    Content* content = contentAtPosition(position);
    // Unlike in peekContent(), 0 is not the top here: with two contents it resolves to 3, which is
    // empty and throws.
    if (!content) {
        throw engine::Error(
            fmt::format("WARNING : WFContentStack : popContentAtIndex : there is no content at index {} .", position));
    }
    pop(*content);
    return content;
}

void WFContentStack::popAllContents() {
    // A stop may push or pop others, so the search starts from the top each time. A content whose own stop has led here
    // is left to the pop that is under way.
    for (int position = getAmountContents(); position > 0;) {
        Content& content = *contentAtPosition(position);
        if (content.place_ == Content::Place::kPopping) {
            --position;
        } else {
            pop(content);
            position = getAmountContents();
        }
    }
}

void WFContentStack::setWillPopContent(Content& content) {
    // Only from kOn, since marking a content that is being popped would overwrite kPopping and let
    // pop() run on it twice.
    if (content.place_ == Content::Place::kOn) content.place_ = Content::Place::kWillAutoPop;
}

Content& WFContentStack::popOrStopContent(Content& content) {
    if (&content == peekContent()) {
        pop(content);
        return content;
    }
    // Marked before the stop: if stopping it makes those above leave, the last of their pops finds
    // the mark and takes this one too.
    setWillPopContent(content);
    return stopContent(content);
}

void WFContentStack::lockTouch() {
    if (!isRemoved()) WFTouchLocker::lockGlobalTouch(*this, kContentMargin);
}

void WFContentStack::unlockTouch() {
    WFTouchLocker::unlockTouch(*this);
}

void WFContentStack::onStop() {
    WFGameObject::onStop();
    popAllContents();
}

Content* WFContentStack::contentAtPosition(int position) const {
    if (position < 1 || position > getAmountContents()) return nullptr;
    // The cast holds because place() alone adds children to this group, and it takes nothing but
    // contents.
    return &static_cast<Content&>(stack_.child(position - 1));
}

void WFContentStack::place(int index, const std::shared_ptr<Content>& content) {
    // With three contents, 0 resolves to 4 and goes in at child index 3, on top; -1 goes in just
    // under the top; -9 resolves to -5 and is raised to 1, the bottom.
    stack_.insertAt(std::max(resolveIndex(index), 1) - 1, content);
    content->place_ = Content::Place::kOn;
}

void WFContentStack::pop(Content& content) {
    // Stopping cancels the content's closing tween, whose callback asks for this same pop again.
    if (content.place_ == Content::Place::kPopping) return;
    content.place_ = Content::Place::kPopping;
    stopContent(content);
    content.removeSelf();
    content.place_ = Content::Place::kOff;

    // Works down through marked contents: with A, a marked B and C on top, popping C pops B as
    // well and ends at A.
    if (Content* top = peekContent(); top && top->place_ == Content::Place::kWillAutoPop) pop(*top);
}

}  // namespace wfkit
