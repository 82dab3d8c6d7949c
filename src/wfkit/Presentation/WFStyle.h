/// The display factory: builds texts, pictures, panels and buttons from the records of Styles.h. What it makes is on
/// no stage until it is inserted, and a style or picture that cannot be found is an error.
///
///     WFStyle& style = context.style;
///     insert(style.newImage({kHud, "holder_time"})).setPosition({40, 20});
///     ShadowText& title = insert(style.newText({.style = kTitle, .label = "PAUSE", .y = -60}));
///     insert(style.newButton({.style = kYes, .label = "YES", .x = 40, .onRelease = [this] { confirm(); }}));
///     StateButton<bool>& music = insert(style.newStateButton<bool>(
///         {.states = {{true, {.style = kOn, .onRelease = toggle}}, {false, {.style = kOff, .onRelease = toggle}}},
///          .initialState = isOn}));
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "wfkit/Core/CoreContext.h"
#include "wfkit/Presentation/Panels.h"
#include "wfkit/Presentation/StateImage.h"
#include "wfkit/Presentation/StyleParams.h"
#include "wfkit/Presentation/TiledImage.h"
#include "wfkit/Presentation/WFStateButton.h"
#include "wfkit/Presentation/WFText.h"

namespace wfkit {

class LevelBar;
class WFAudio;
class WFParallax;
struct LevelBarParams;
struct ParallaxParams;

class WFStyle : public StyleSheets {
public:
    explicit WFStyle(const CoreContext& context);

    /// Has shadows when a shadow style applies.
    std::shared_ptr<ShadowText> newText(const TextParams& params);
    std::shared_ptr<ShadowText> newMultilineText(const TextParams& params);
    /// Ignores shadows and `align`.
    std::shared_ptr<engine::Text> newAlignedText(const TextParams& params);
    std::shared_ptr<UpdatableText> newUpdatableText(const TextParams& params);
    /// `x` and `anchor` apply to each line; the caller places the whole.
    std::shared_ptr<LineSpacedText> newLineSpacedText(const TextParams& params);

    /// Throws for no sheet.
    Sheet loadSheet(const SheetRef& sheet);
    /// Nothing for a record with neither a size nor a sheet.
    std::optional<engine::Size> getImageSize(const ImageRecord& image);
    /// Null, with a warning, for a record with neither a size nor a sheet.
    std::shared_ptr<engine::Image> newImage(const ImageRecord& image);
    /// The same for a record or a builder; null for neither.
    std::shared_ptr<engine::DisplayObject> newImageFrom(const ImageSource& source);
    /// The same where a picture is needed: throws `failure`, with the cause on a second line, when there is none.
    std::shared_ptr<engine::DisplayObject> requireImage(const ImageSource& source, std::string_view failure);
    /// Covers the screen. An image file is also centred on it.
    std::shared_ptr<engine::DisplayObject> newBackgroundImage(const ImageSource& source);
    virtual std::shared_ptr<TiledImage> newTiledImage(const TiledImageParams& params);
    std::shared_ptr<TiledSprite> newTiledSprite(const TiledSpriteParams& params);
    std::shared_ptr<engine::Rect> newGradient(const GradientParams& params = {});
    /// Null when the style describes nothing, or a colour without a size.
    std::shared_ptr<engine::DisplayObject> newBackground(const BackgroundParams& params);
    /// Its parameters are in Scrolling/WFParallax.h.
    std::shared_ptr<WFParallax> newParallax(const ParallaxParams& params);

    template <class State>
    std::shared_ptr<StateImage<State>> newStateImage(const StateImageParams<State>& params) {
        auto image = std::make_shared<StateImage<State>>(context_.runtime, loadSheet(params.sheet), params.states);
        if (params.initialState) image->setImageState(*params.initialState);
        return image;
    }

    std::shared_ptr<engine::Group> newBorder(const BorderParams& params);
    std::shared_ptr<Box> newBox(const BoxParams& params);
    std::shared_ptr<Header> newHeader(const HeaderParams& params);
    std::shared_ptr<Holder> newHolder(const HolderParams& params);
    /// Its parameters are in LevelBar.h.
    std::shared_ptr<LevelBar> newLevelBar(WFAudio& audio, const LevelBarParams& params);
    std::shared_ptr<ScrollView> newScrollView(const ScrollViewParams& params);

    ButtonOptions getButtonParamsForStyle(const StyleRef<ButtonStyle>& style, const StyleSheetRef& styleSheet = {});
    std::shared_ptr<Button> newButton(const ButtonParams& params);
    /// With states that go by their index, from 1.
    std::shared_ptr<WFStateButton> newStateButton(const std::vector<ButtonParams>& states, int initialState = 1);

    template <class State>
    std::shared_ptr<StateButton<State>> newStateButton(const StateButtonParams<State>& params) {
        std::vector<State> keys;
        std::vector<ButtonOptions> states;
        for (const auto& entry : params.states) {
            keys.push_back(entry.state);
            states.push_back(stateOptions(entry.button));
        }
        auto button = std::make_shared<StateButton<State>>(context_.runtime, std::move(keys), std::move(states));
        if (params.initialState) button->setState(*params.initialState);
        button->setPosition({params.x, params.y});
        return button;
    }

    std::shared_ptr<WFScrollList> newTableView(const TableViewParams& params);
    std::shared_ptr<PageMarker> newPageMarker(const PageMarkerParams& params);
    std::shared_ptr<const CellStyle> getCellStyle(const StyleRef<CellStyle>& style,
                                                  const StyleSheetRef& styleSheet = {});

protected:
    ButtonOptions buttonOptions(const ButtonStyle& style);

private:
    struct TextLook;

    TextLook resolveText(const TextParams& params, std::string_view functionName);
    std::shared_ptr<ShadowText> buildText(const TextParams& params, std::string_view functionName);
    std::shared_ptr<engine::DisplayObject> newBorderPart(const BorderPart& part);
    ButtonOptions stateOptions(const ButtonParams& params);

    const CoreContext& context_;
};

}  // namespace wfkit
