/// The fixture for styled objects: the whole library, a few styles on the shipped sheets, and a list of what happened.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/wfkit/LibraryTest.h"
#include "wfkit/Presentation/WFStyle.h"

namespace support {

class WidgetTest : public LibraryTest {
protected:
    using Calls = std::vector<std::string>;

    static constexpr engine::Vec2 kMiddle{240, 160};
    static constexpr engine::Vec2 kFarAway{10, 10};
    static constexpr engine::Color kRed{1, 0, 0};

    const wfkit::SheetPaths general = wfkit::SheetPaths::of("assets/General/General-sheet");
    const wfkit::SheetPaths tab = wfkit::SheetPaths::of("assets/ScreenTab/Tab-sheet");
    const std::string barMask = "assets/ScreenTab/xpbar_fillmask.png";
    /// 44 by 44.
    const std::string closeFile = "wfkit/WFAssets/WFClose_button.png";
    const wfkit::TextStyle plainText{"obelix", 14};

    wfkit::WFStyle& style() { return context().style; }

    /// On the general sheet: "bt_restore" is 96 by 31.
    wfkit::ButtonStyle buttonStyle(const std::string& stem = "bt_restore") const {
        return {.sheet = general,
                .defaultImage = stem + "_notpressed",
                .overImage = stem + "_pressed",
                .font = "obelix",
                .fontSize = 12,
                .labelColor = {engine::kBlack}};
    }
    wfkit::ImageSource block(double width, double height, engine::Color color = engine::kWhite) {
        return [=, this] {
            auto rect = std::make_shared<engine::Rect>(runtime(), engine::Size{width, height});
            rect->fillColor = color;
            return rect;
        };
    }

    template <class T>
    T& show(const std::shared_ptr<T>& object, engine::Vec2 position = kMiddle) {
        object->setPosition(position);
        return stage().insert(object);
    }
    /// Builds a widget that takes the context and one record, in the middle of the screen.
    template <class T, class Params>
    T& showNew(const Params& params) {
        return show(std::make_shared<T>(context(), params));
    }

    std::function<void()> note(std::string call) {
        return [this, call = std::move(call)] { calls.push_back(call); };
    }
    Calls takeCalls() { return std::exchange(calls, {}); }

    /// The text of what `action` throws; empty when it does not.
    static std::string errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const engine::Error& error) {
            return error.what();
        }
        return {};
    }

    Calls calls;
};

}  // namespace support
