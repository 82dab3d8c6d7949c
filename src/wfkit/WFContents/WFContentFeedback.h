/// The box in which the player gives the game up to five stars. By default a low mark is thanked for, and a high one
/// leads on to the rate box.
#pragma once

#include "wfkit/Presentation/StateImage.h"
#include "wfkit/Presentation/WFStateButton.h"
#include "wfkit/Presentation/WFText.h"
#include "wfkit/WFContents/ModalBox.h"
#include "wfkit/WFInteraction/Action.h"

namespace wfkit {

struct WFContentFeedbackStylesheet {
    static WFContentFeedbackStylesheet defaults(const ConfigWF& configWF);

    SheetPaths sheet;
    ButtonStyle later, confirmEnabled, confirmDisabled;
    engine::Color background = ModalBoxStyles::kBackground;
    TextStyle title = ModalBoxStyles::text(12);
    TextStyle starsText = ModalBoxStyles::text(15);
    struct {
        engine::Vec2 title{0, -60}, stars{0, -15}, starsText{0, 17}, laterButton{-65, 53}, confirmButton{65, 53};
    } positions;
    /// From one star to the next.
    engine::Vec2 starOffset{40, 0};
};

struct FeedbackStar {
    /// A translation key, shown while this star is the mark.
    std::string label;
    /// Runs when the box has closed on this mark.
    Action action;
    /// The action is a content, for this box's own stack; or for another one, which wins.
    bool passContentStack = false;
    engine::Handle<WFContentStack> contentStack;
};

struct FeedbackParams {
    /// {"title", "stars": [{"label", "action": {"config", "params", "passContentStack"}}]}
    static FeedbackParams read(JsonView record);

    std::optional<WFContentFeedbackStylesheet> stylesheet;
    std::string title = "WFFeedback Default Title";
    /// None stands for the usual five.
    std::vector<FeedbackStar> stars;
};

class WFContentFeedback final : public ModalBox {
public:
    WFContentFeedback(WFContentStack& contentStack, const Context& context, const FeedbackParams& params = {});

    /// The mark; 0 is none.
    void selectIndex(int index);
    int selectedIndex() const { return selectedIndex_; }

private:
    WFContentFeedback(WFContentStack& contentStack, const Context& context, const FeedbackParams& params,
                      const WFContentFeedbackStylesheet& styles);

    void onStart() override;
    void onBackKey() override { later(); }

    void addStars(const WFContentFeedbackStylesheet& styles);
    void addButtons(const WFContentFeedbackStylesheet& styles);
    void later();
    void vote();

    const std::vector<FeedbackStar> starsParams_;
    std::vector<StateImage<bool>*> stars_;
    engine::Handle<ShadowText> starText_;
    engine::Handle<StateButton<bool>> confirmButton_;
    int selectedIndex_ = 0;
};

}  // namespace wfkit
