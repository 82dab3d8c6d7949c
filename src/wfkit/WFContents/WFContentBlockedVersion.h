/// The box that sends the player of an outdated build to the store. It keeps its stack in front of whatever is shown
/// later. One that cannot close has no Later, outlasts Update and ignores the back key.
#pragma once

#include "wfkit/Core/Callback.h"
#include "wfkit/WFContents/ModalBox.h"
#include "wfkit/WFContents/WFContentBlockedVersionConfig.h"

namespace wfkit {

/// A `ContentModule<BlockedVersionParams>` at this path below the library's.
inline constexpr std::string_view kBlockedVersionContentPath =
    "WFContents.WFContentBlockedVersion.WFContentBlockedVersion";

struct WFContentBlockedVersionStylesheet {
    struct Button {
        ButtonStyle style;
        engine::Vec2 position;
        double scale = 1;
    };

    static WFContentBlockedVersionStylesheet defaults(const ConfigWF& configWF);

    ImageRecord boxImage;
    Button later, confirm;
    engine::Color background = ModalBoxStyles::kBackground;
    TextStyle title = ModalBoxStyles::text(15);
    engine::Vec2 titlePosition{0, -60};
};

enum class BlockedVersionAnswer { kLater, kUpdate };

struct BlockedVersionParams {
    /// Runs when the box has closed.
    Callback<BlockedVersionAnswer> callback;
    /// The stack is stopped and removed with the box.
    bool finishStack = false;
    /// These replace the configuration's.
    std::optional<bool> canClose;
    std::optional<std::string> title;
    std::shared_ptr<const WFContentBlockedVersionStylesheet> stylesheet;
};

class WFContentBlockedVersion final : public ModalBox {
public:
    WFContentBlockedVersion(WFContentStack& contentStack, const Context& context, const BlockedVersionParams& params,
                            const WFContentBlockedVersionConfig& config = {});

private:
    WFContentBlockedVersion(WFContentStack& contentStack, const Context& context, const BlockedVersionParams& params,
                            const WFContentBlockedVersionConfig& config,
                            const WFContentBlockedVersionStylesheet& styles);

    void onOpening() override;
    void onBackKey() override { close(BlockedVersionAnswer::kLater); }

    void addButton(const WFContentBlockedVersionStylesheet::Button& look, const std::string& label,
                   std::function<void()> answer);
    void update();
    /// Does nothing in a box that cannot close.
    void close(BlockedVersionAnswer answer);

    const Callback<BlockedVersionAnswer> callback_;
    const bool finishStack_;
    const bool canClose_;
};

}  // namespace wfkit
