#include "game/Utils/TextureRect.h"

#include "wfkit/Core/ImageSheets.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/Presentation/WFTouchLocker.h"

namespace game {

TextureRect::TextureRect(const wfkit::Context& context, const TextureRectParams& params)
    : Group(context.runtime),
      WFGameObject(context, params.gameObjectNotifications),
      time_(params.time),
      direction_(params.direction),
      rect_(add<engine::Rect>(params.size.value_or(context.screen.size()))) {
    insertAt(0, wfkit::WFTouchLocker::newGlobalLocker(*this, wfkit::kContentMargin));

    const wfkit::Sheet sheet = context.sheets.newImageSheet(params.sheet);
    const engine::Size frameSize = wfkit::imageFromImageSheetSize(*sheet.sheetInfo, params.name);
    rect_.repeatingFill = engine::RepeatingFill{.sheet = sheet.imageSheet,
                                                .frame = *sheet.sheetInfo->getFrameIndex(params.name),
                                                .tileSize = params.tileSize.value_or(frameSize)};
    rect_.fillColor = params.tintColor;
    rect_.setPosition(params.position.value_or(context.screen.center()));
}

void TextureRect::onStart() {
    const engine::TweenTrack repetitions{
        .get = [] { return 0.0; },
        .set = [this](double share) { rect_.repeatingFill->offset = direction_ * share; },
        .to = 1};
    transitionTracks({.tracks = {repetitions}, .time = time_, .iterations = engine::TweenParams::kEndless},
                     "bgTransition");
}

void TextureRect::finish() {
    const auto hide = [this] { isVisible = false; };
    transitionTo(*this, {.alpha = 0, .time = 400ms, .onComplete = hide, .onCancel = hide});
}

}  // namespace game
