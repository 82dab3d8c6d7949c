/*
 * Drives one engine runtime by hand, so that game time passes only when a step is taken. The
 * runtime is built at the first call of runtime(), and the touch, key and text helpers post their
 * input to it and then step. Each step first moves the device's wall clock and then calls
 * takeStep(); the waiting functions are loops around that. Errors that reach the runtime's
 * unhandled-error event gather in a list until they are taken.
 */
#include "support/engine/Rig.h"

#include <algorithm>
#include <thread>

#include "engine/core/Random.h"
#include "engine/display/Screen.h"
#include "engine/display/Text.h"
#include "engine/ui/Dialogs.h"

namespace support {

using namespace engine;

namespace {

constexpr std::uint64_t kSeed = 1;

// Visits an object before its children, and those by rising index, to any depth. For an object
// that is not a Group the cast gives null, which ends the loop at once.
void visitTree(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    visit(object);
    const auto* group = dynamic_cast<Group*>(&object);
    for (std::size_t index = 0; group && index < group->numChildren(); ++index) visitTree(group->child(index), visit);
}

}  // namespace

Rig::Rig() = default;

// The runtime must go before the members do: unhandledErrors_ is declared after runtime_ and would
// be destroyed first, while the error handler could still append to it.
Rig::~Rig() {
    stopRuntime();
}

Runtime& Rig::runtime() {
    if (!runtime_) {
        const ContentConfig content{.artVariants = {{"-ipad", 1.5, 2}, {"-ipadhd", 4, 4}}};
        runtime_ = std::make_unique<Runtime>(device, content);
        runtime_->random().seed(kSeed);
        runtime_->events().on(kUnhandledError, Lifetime::forever(),
                              [this](const UnhandledError& error) { unhandledErrors_.push_back(error.errorMessage); });
    }
    return *runtime_;
}

void Rig::stopRuntime() {
    // Cleared while runtime_ is still set, so that anything calling runtime() meanwhile gets this
    // one and does not start another.
    if (runtime_) runtime_->clearStage();
    runtime_.reset();
}

void Rig::step(int count) {
    for (int done = 0; done < count; ++done) {
        // Counted from the whole second, because a sixtieth added to a number this large is rounded every time.
        const auto fraction = [this] { return static_cast<double>(stepsIntoSecond_) / kStepsPerSecond; };
        const double wholeSecond = device.epochSeconds - fraction();
        ++stepsIntoSecond_;
        device.epochSeconds = wholeSecond + fraction();
        // Wrapped only after the clock is set: the 60th step has to add 60/60 to reach the next
        // whole second, and then the count starts again at 0.
        stepsIntoSecond_ %= kStepsPerSecond;
        takeStep();
    }
}

void Rig::advance(Millis time) {
    advanceUntil([] { return false; }, time);
}

bool Rig::advanceUntil(const std::function<bool()>& done, Millis limit) {
    const Millis end = runtime().now() + limit;
    // The condition is asked before the time, so one that already holds takes no step, and one
    // that comes true on the last step still counts.
    while (!done()) {
        if (hasReached(runtime().now(), end)) return false;
        step();
    }
    return true;
}

void Rig::finishRequests() {
    // Measured in real time, because game time runs on with every step however slow the server is.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (runtime().http().pendingCount() > 0) {
        require(std::chrono::steady_clock::now() < deadline, "a request was never answered");
        std::this_thread::sleep_for(2ms);
        step();
    }
}

void Rig::touch(TouchPhase phase, TouchId id, Vec2 position) {
    runtime().input().postTouch(phase, id, position);
    step();
}

void Rig::touchDown(Vec2 position, TouchId id) {
    touch(TouchPhase::kBegan, id, position);
}

void Rig::touchMove(Vec2 position, TouchId id) {
    touch(TouchPhase::kMoved, id, position);
}

void Rig::touchUp(Vec2 position, TouchId id) {
    touch(TouchPhase::kEnded, id, position);
}

void Rig::touchCancel(Vec2 position, TouchId id) {
    touch(TouchPhase::kCancelled, id, position);
}

void Rig::tap(Vec2 position) {
    touchDown(position);
    touchUp(position);
}

void Rig::drag(Vec2 from, Vec2 to, int moves) {
    touchDown(from);
    // From 0 to 80 in 8 moves the finger goes to 10, 20 and so on up to 80. With the press and the
    // release that makes ten steps.
    for (int move = 1; move <= moves; ++move) touchMove(from + (to - from) * move / moves);
    touchUp(to);
}

void Rig::pressKey(const std::string& keyName) {
    for (const auto phase : {KeyEvent::Phase::kDown, KeyEvent::Phase::kUp}) {
        runtime().input().postKey({keyName, phase});
        step();
    }
}

void Rig::typeText(const std::string& utf8) {
    runtime().input().postText(utf8);
    step();
}

void Rig::answerAlert(const std::string& label) {
    const Alert* alert = runtime().dialogs().currentAlert();
    require(alert != nullptr, "no alert is open to answer with " + label);
    const auto found = std::ranges::find(alert->buttons, label);
    require(found != alert->buttons.end(), "the alert \"" + alert->title + "\" has no button " + label);
    // Buttons are numbered from 1 here, so the label at index 0 has the bounds of button 1.
    tap(runtime().dialogs().buttonBounds(static_cast<int>(found - alert->buttons.begin()) + 1).center());
}

void Rig::sendSystemEvent(SystemEvent::Type type) {
    runtime().sendSystemEvent({.type = type});
}

void Rig::forEachObject(const std::function<void(DisplayObject&)>& visit) {
    visitTree(runtime().root(), visit);
}

std::vector<std::string> Rig::shownTexts() {
    std::vector<std::string> texts;
    for (const Text* text : findAll<Text>()) {
        if (text->isShown()) texts.push_back(text->text());
    }
    return texts;
}

std::vector<std::string> Rig::takeUnhandledErrors() {
    return std::exchange(unhandledErrors_, {});
}

}  // namespace support
