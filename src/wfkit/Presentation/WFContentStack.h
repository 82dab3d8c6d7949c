/// The stack on which a scene's overlays run. Contents may finish in any order: one that finishes under another is
/// stopped at once and popped when it reaches the top. Stopping the stack pops them all; pausing does not reach them.
///
///     auto& stack = add<WFContentStack>(context);
///     stack.gameObject_start();
///     stack.pushContentAndStart<PopupPause>(context);            // builds PopupPause(stack, context)
///     stack.pushContentAndStart(contentAt(request.path, request));  // chosen at run time
///
/// Positions count from 1 at the bottom. Of the others, 0 is one above the top, -1 the top and -2 the one below it.
#pragma once

#include <optional>
#include <string>

#include "wfkit/Core/WFRequire.h"
#include "wfkit/Presentation/Content.h"

namespace wfkit {

/// How far a stack and its touch lock reach beyond the screen.
inline constexpr double kContentMargin = 8;

/// The parameters of the loading content, a `ContentModule<LoadingConfig>` at this path below the library's.
inline constexpr std::string_view kLoadingContentPath = "WFContents.WFContentLoading.WFContentLoading";
struct LoadingConfig {
    /// Runs when the loading content has left the stack.
    std::function<void()> callback;
    engine::Millis loadingTime = 5000ms;
    /// Builds what moves on the screen meanwhile, in place of the library's own animation.
    std::function<std::shared_ptr<engine::DisplayObject>()> loadingBuilder;
    std::optional<double> loadingX, loadingY;
};

struct ContentStackConfig {
    GameObjectConfig gameObjectConfig;
    /// Of the stack's bounds, which are otherwise the screen and its margin.
    std::optional<double> width, height, anchorX, anchorY;
};

class WFContentStack final : public engine::Group, public WFGameObject {
public:
    explicit WFContentStack(const CoreContext& context, const ContentStackConfig& config = {});

    const CoreContext& context() const { return context_; }

    int getAmountContents() const { return static_cast<int>(stack_.numChildren()); }
    bool isEmpty() const { return getAmountContents() == 0; }
    std::optional<int> getIndexOfContent(const Content& content) const;
    /// Here 0 is the top too. Null for an empty position.
    Content* peekContent(int index = 0) const;

    /// Each builds `T(stack, arguments...)` on top.
    template <std::derived_from<Content> T, class... Arguments>
    T& pushContent(Arguments&&... arguments) {
        const auto content = std::make_shared<T>(*this, std::forward<Arguments>(arguments)...);
        place(0, content);
        return *content;
    }
    template <std::derived_from<Content> T, class... Arguments>
    T& pushContentAndStart(Arguments&&... arguments) {
        T& content = pushContent<T>(std::forward<Arguments>(arguments)...);
        content.gameObject_start();
        return content;
    }

    Content& pushContentAtIndex(int index, const ContentFactory& factory);
    Content& pushContent(const ContentFactory& factory) { return pushContentAtIndex(0, factory); }
    Content& pushContentAndStart(const ContentFactory& factory);
    /// Both build nothing and give null when `oldContent` is not on the stack.
    Content* pushUnderContent(const Content& oldContent, const ContentFactory& factory);
    Content* pushUnderContentAndStart(const Content& oldContent, const ContentFactory& factory);
    /// Both show the loading content first, except on the simulator.
    void pushContentAndStartWithConfigurableLoading(LoadingConfig loadingConfig, ContentFactory factory);
    void pushContentAndStartWithLoading(ContentFactory factory);

    Content& stopContent(Content& content);
    /// Stops and removes a content, then the marked ones that reach the top; what it gives lasts until the end of the
    /// step. Warns and gives null on an empty stack, and throws for an empty position.
    Content* popContentAtIndex(int index);
    Content* popContent() { return popContentAtIndex(-1); }
    void popAllContents();
    /// Marks a content to be popped when it reaches the top.
    void setWillPopContent(Content& content);
    /// Pops the top content; stops and marks any other. Harmless for one that is leaving or has left.
    Content& popOrStopContent(Content& content);

    /// Keeps all touches from the contents and from the scene below. Locks are not counted.
    void lockTouch();
    void unlockTouch();

private:
    void onStop() override;

    int resolveIndex(int index) const { return index > 0 ? index : index + getAmountContents() + 1; }
    Content* contentAtPosition(int position) const;
    void place(int index, const std::shared_ptr<Content>& content);
    void pop(Content& content);

    const CoreContext& context_;
    engine::Group& stack_;
};

/// Builds `T(stack, arguments...)` from copies of the arguments; pass a context with `std::cref`.
template <std::derived_from<Content> T, class... Arguments>
ContentFactory contentOf(Arguments... arguments) {
    return [arguments...](WFContentStack& stack) { return std::make_shared<T>(stack, arguments...); };
}

/// Builds the `ContentModule<Params...>` at a path, or the placeholder when the registry has none of that type.
template <class... Params>
ContentFactory contentAt(std::string path, Params... params) {
    return [path = std::move(path), params...](WFContentStack& stack) {
        const auto* module = stack.context().modules.template load<ContentModule<Params...>>(path);
        return module && *module ? (*module)(stack, params...) : nullptr;
    };
}

}  // namespace wfkit
