/// The box that asks the player to rate the game in the store: later, never or now.
#pragma once

#include "wfkit/WFContents/ModalBox.h"
#include "wfkit/WFInteraction/WFRatingConfig.h"

namespace wfkit {

/// A `ContentAction` at this path below the library's.
inline constexpr std::string_view kRatingContentPath = "WFContents.WFContentRating.WFContentRating";

struct WFContentRatingStylesheet {
    struct Button {
        ButtonStyle style;
        engine::Vec2 scale{1, 1};
    };

    static WFContentRatingStylesheet defaults(const ConfigWF& configWF);

    BoxStyle box;
    Button rateLaterButton, rateCancelButton, rateButton;
    engine::Size boxDimensions{320, 112};
    engine::Color background = ModalBoxStyles::kBackground;
    TextStyle title = ModalBoxStyles::text(14);
    engine::Vec2 titlePosition{0, -23};
};

struct RatingParams {
    /// {"rateAlert": {"message", "rateButton", "rateLaterButton", "rateCancelButton"}}
    static RatingParams read(JsonView record);

    std::optional<WFContentRatingStylesheet> stylesheet;
    /// What is absent here is taken from the rating's configuration.
    RateAlert rateAlert;
};

class WFContentRating final : public ModalBox {
public:
    WFContentRating(WFContentStack& contentStack, const Context& context, const RatingParams& params = {});

private:
    WFContentRating(WFContentStack& contentStack, const Context& context, const RateAlert& texts,
                    const WFContentRatingStylesheet& styles);

    void onStart() override;
    void onOpened() override;
    void onBackKey() override { later(); }

    void addButtons(const RateAlert& texts, const WFContentRatingStylesheet& styles);
    void later();
    void never();
    void rate();
    void report(const char* analyticsLabel);
};

}  // namespace wfkit
