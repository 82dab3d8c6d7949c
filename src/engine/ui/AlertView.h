/// The look of one alert: a panel about its origin with a title, a message and buttons.
#pragma once

#include <functional>
#include <vector>

#include "engine/display/Group.h"
#include "engine/ui/Dialogs.h"

namespace engine {

class AlertView final : public Group {
public:
    /// Buttons count from 1.
    AlertView(Runtime& runtime, const Alert& alert, std::function<void(int button)> onChoice);

    /// In content coordinates.
    Bounds buttonBounds(int button) const;

private:
    void popUp(Size panel);
    void addButton(Group& content, const std::string& label, const Bounds& place);

    std::function<void(int)> onChoice_;
    std::vector<DisplayObject*> buttons_;
};

}  // namespace engine
