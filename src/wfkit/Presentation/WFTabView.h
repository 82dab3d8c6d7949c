/// A bar of tab buttons over a view that shows one content at a time. The caller builds a content whenever its tab is
/// shown, and starts and stops it in the callbacks. Tabs count from 1.
#pragma once

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Presentation/SoundInfo.h"
#include "wfkit/Presentation/StyleParams.h"
#include "wfkit/Presentation/WFStateButton.h"

namespace wfkit {

class WFTabView;

struct TabEntry {
    std::string label;
    StyleRef<ButtonStyle> defaultStyle, selectedStyle;
    /// Played when the tab is chosen by its button.
    std::optional<SoundInfo> sound;
    /// The rest of each state's parameters.
    ButtonParams defaultParams, selectedParams;
};

struct TabViewOptions {
    /// With neither, buttons are apart by `buttonOffset` alone.
    enum class Orientation { kHorizontal, kVertical, kNeither };
    /// `zIndex` is the place among the tab view's children at which the view is inserted, from 1 at the bottom.
    struct ButtonView {
        double x = 0;
        double y = 0;
        Orientation orientation = Orientation::kHorizontal;
        int zIndex = 2;
        ImageSource backgroundImage;
    };
    struct ContentView {
        double x = 0;
        double y = 0;
        int zIndex = 1;
        ImageSource backgroundImage;
    };
    /// Both may run inside the constructor, and `onInsert` may switch tabs.
    struct Callbacks {
        std::function<void(WFTabView&, engine::DisplayObject&content)> onInsert, onRemove;
    };

    ButtonView buttonViewParams;
    ContentView contentViewParams;
    int initialContentIndex = 1;
    std::vector<TabEntry> buttons;
    /// Between one button and the next.
    engine::Vec2 buttonOffset;
    /// Null leaves everything as it is.
    std::function<std::shared_ptr<engine::DisplayObject>(int index)> contentCallback;
    Callbacks callbacks;
    /// Leaves a content's anchor alone; otherwise it becomes the top left corner.
    bool ignoreReferencePoint = false;
};

class WFTabView final : public engine::Group {
public:
    WFTabView(const Context& context, TabViewOptions options);

    /// Builds and shows a tab's content, also when that tab is showing already.
    void setContentIndex(int index);
    engine::DisplayObject* getContent() const { return content_.get(); }
    void insertTabViewContent(const std::shared_ptr<engine::DisplayObject>& content);
    void removeTabViewContent();

    /// Selects one button, above its neighbours, and deselects the rest.
    void selectButton(int index);
    void deselectAllButtons(int selectedIndex = 0) { selectButton(selectedIndex); }
    /// Its state is whether it is selected.
    StateButton<bool>& button(int index) const { return *buttons_.at(index - 1); }
    const std::vector<StateButton<bool>*>& buttons() const { return buttons_; }

    engine::Group& buttonView() const { return buttonView_; }
    engine::Group& contentView() const { return contentView_; }

private:
    engine::Group& addView(engine::Vec2 position, int zIndex, const ImageSource& background);
    void addButtons();
    std::shared_ptr<StateButton<bool>> newTabButton(const TabEntry& entry, int index);

    const Context& context_;
    const TabViewOptions options_;
    engine::Group& contentView_;
    engine::Group& buttonView_;
    std::vector<StateButton<bool>*> buttons_;
    engine::Handle<engine::DisplayObject> content_;
};

}  // namespace wfkit
