/// Sales, profit and satisfaction in three boxes under a title: one page of the records, or the results of a day.
#pragma once

#include <string>

#include "engine/display/Group.h"
#include "game/Managers/GameStateRecord.h"

namespace wfkit {
class ShadowText;
struct TextStyle;
}  // namespace wfkit

namespace game {

struct GameContext;

class CellStatusInfo final : public engine::Group {
public:
    /// Where its origin, the middle of the profit box, belongs in a tab.
    static constexpr engine::Vec2 kPlaceInTab{0, 56};

    CellStatusInfo(const GameContext& context, const DayStatistics& totals, const std::string& title,
                   const wfkit::TextStyle& titleStyle);

    void setProfit(int profit);
    /// Puts the double-profit stamp on the corner of the profit box.
    engine::DisplayObject& addDoubledImage();

private:
    wfkit::ShadowText& addBox(const std::string& frame, int column, const std::string& value);

    const GameContext& context_;
    engine::Handle<wfkit::ShadowText> profitValue_;
};

}  // namespace game
