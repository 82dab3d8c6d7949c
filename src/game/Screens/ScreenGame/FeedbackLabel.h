/// A text over its shadows, with a script of moves, fades and scalings that it runs on request. Its tweens can be
/// paused, resumed and cancelled together.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/Group.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Core/WFTransitionImproved.h"

namespace game {

class FeedbackLabel;
struct GameContext;

struct LabelTiming {
    engine::Millis time{};
    engine::Millis delay{};
    /// Change in each millisecond. When positive it replaces `time`.
    double speed = 0;
    /// An easing's name.
    std::string transition = "linear";
    std::function<void()> onComplete;
};

struct LabelTransitionMove {
    double dx = 0;
    double dy = 0;
    LabelTiming timing;
};

struct LabelTransitionAlpha {
    double alpha = 0;
    LabelTiming timing;
};

struct LabelTransitionScale {
    std::optional<double> xScale, yScale;
    LabelTiming timing;
};

using LabelTransition =
    std::variant<LabelTransitionMove, LabelTransitionAlpha, LabelTransitionScale, std::function<void(FeedbackLabel&)>>;

struct FeedbackLabelParams {
    struct Shadow {
        wfkit::StyleRef<wfkit::TextStyle> style;
        double offsetX = 0;
        double offsetY = 0;
    };

    wfkit::StyleRef<wfkit::TextStyle> style = ScreenGameStyles::PositiveFeedbackLabel;
    /// The last lies furthest back.
    std::vector<Shadow> shadows;
    std::string label;
    std::vector<LabelTransition> transitions;
    /// The screen's centre when absent.
    std::optional<double> x, y;
};

class FeedbackLabel final : public engine::Group, public wfkit::ImprovedTransitionControls {
public:
    FeedbackLabel(const GameContext& context, const FeedbackLabelParams& params);

    /// Starts the whole script at once; only their delays keep its entries apart.
    void transition();
    void executeTransition(const LabelTransition& entry);

private:
    void run(const LabelTransitionMove& move);
    void run(const LabelTransitionAlpha& fade);
    void run(const LabelTransitionScale& scale);
    void run(const std::function<void(FeedbackLabel&)>& step) { step(*this); }
    void tween(wfkit::ImprovedTweenParams target, double change, const LabelTiming& timing);

    const GameContext& context_;
    const std::vector<LabelTransition> transitions_;
};

}  // namespace game
