/*
 * Builds the box from the caller's parameters, then the game's configuration, then the library's
 * defaults, and turns each way out into one answer. The buttons and the back key all end in close,
 * which alone decides whether the box may go. A timer started on opening keeps pulling the stack
 * to the front.
 */
#include "wfkit/WFContents/WFContentBlockedVersion.h"

#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/WFInteraction/WFRate.h"

namespace wfkit {
namespace {

using Stylesheet = WFContentBlockedVersionStylesheet;

constexpr double kTitleWidth = 240;
constexpr engine::Millis kToFrontInterval = 150ms;

// A sheet in params hides the configuration's entirely; the two are not merged field by field.
Stylesheet chooseStylesheet(const Context& context, const BlockedVersionParams& params,
                            const WFContentBlockedVersionConfig& config) {
    const auto& given = params.stylesheet ? params.stylesheet : config.stylesheet;
    return given ? *given : Stylesheet::defaults(context.configWF);
}

}  // namespace

// y grows downwards, so the small Later at 62 lies under the large Update at 18.
Stylesheet Stylesheet::defaults(const ConfigWF& configWF) {
    const SheetPaths sheet = ModalBoxStyles::sheet(configWF);
    return {.boxImage = {sheet, ModalBoxStyles::kPanelFrame},
            .later = {.style = ModalBoxStyles::shortButton(sheet), .position = {0, 62}, .scale = 0.75},
            .confirm = {.style = ModalBoxStyles::longButton(sheet), .position = {0, 18}, .scale = 1.25}};
}

// The sheet is chosen in the argument list because the ModalBox base already needs its background,
// before any member is set.
WFContentBlockedVersion::WFContentBlockedVersion(WFContentStack& contentStack, const Context& context,
                                                 const BlockedVersionParams& params,
                                                 const WFContentBlockedVersionConfig& config)
    : WFContentBlockedVersion(contentStack, context, params, config, chooseStylesheet(context, params, config)) {}

WFContentBlockedVersion::WFContentBlockedVersion(WFContentStack& contentStack, const Context& context,
                                                 const BlockedVersionParams& params,
                                                 const WFContentBlockedVersionConfig& config, const Stylesheet& styles)
    : ModalBox(contentStack, context, styles.background),
      callback_(params.callback),
      finishStack_(params.finishStack),
      canClose_(params.canClose.value_or(config.canClose)) {
    boxGroup().insert(context.style.requireImage(styles.boxImage, "ERROR : WFContentBlockedVersion - no box image"));
    addTitle(styles.title, params.title.value_or(config.title), styles.titlePosition, kTitleWidth);
    if (canClose_) addButton(styles.later, "Later", [this] { close(BlockedVersionAnswer::kLater); });
    addButton(styles.confirm, "Update", [this] { update(); });
}

void WFContentBlockedVersion::onOpening() {
    const auto toFront = [this] { contentStack().toFront(); };
    // Once is not enough: a stack shown later would stay on top, so the call is repeated every 150
    // ms without end.
    startTimer(kToFrontInterval, toFront, kEndless);
}

void WFContentBlockedVersion::addButton(const Stylesheet::Button& look, const std::string& label,
                                        std::function<void()> answer) {
    Button& button = boxGroup().insert(
        context().style.newButton({.style = look.style, .label = label, .onRelease = whileActive(std::move(answer))}));
    button.setPosition(look.position);
    button.setScale(look.scale);
}

void WFContentBlockedVersion::update() {
    // The store is opened whether or not the box may close; with canClose_ false the call below
    // changes nothing.
    WFRate::openStorePage(context());
    close(BlockedVersionAnswer::kUpdate);
}

void WFContentBlockedVersion::close(BlockedVersionAnswer answer) {
    // The back key comes here without any button, so leaving out Later would not be enough to keep
    // the box open.
    if (!canClose_) return;
    finish([this, answer] {
        if (finishStack_) {
            contentStack().gameObject_stop();
            contentStack().removeSelf();
        }
        callback_(answer);
    });
}

}  // namespace wfkit
