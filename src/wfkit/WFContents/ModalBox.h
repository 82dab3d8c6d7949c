/// What the service boxes share: a dimmed screen that takes every touch, a panel that springs open and shrinks away,
/// and the back key. A subclass fills `boxGroup`, whose origin is the screen's centre.
#pragma once

#include "wfkit/Context.h"
#include "wfkit/Presentation/Content.h"
#include "wfkit/Presentation/Styles.h"

namespace wfkit {

/// The looks that the boxes have in common.
namespace ModalBoxStyles {

inline constexpr const char* kFont = "helvetica";
inline constexpr engine::Color kBackground = engine::Color::gray(0, 0.75);
inline constexpr const char* kPanelFrame = "box_rating";

/// The panel, the buttons and the stars.
SheetPaths sheet(const ConfigWF& configWF);
TextStyle text(double size);
ButtonStyle shortButton(const SheetPaths& sheet, double fontSize = 15);
ButtonStyle longButton(const SheetPaths& sheet);

}  // namespace ModalBoxStyles

class ModalBox : public Content {
public:
    /// Closes the box, and calls back once it has left its stack. Does nothing unless it is open.
    void finish(std::function<void()> callback = {});
    /// The box takes no more answers and lets go of the back key, but stays until it is finished.
    void deactivate();
    /// From its start until it is deactivated or begins to close.
    bool isActive() const { return active_; }

protected:
    ModalBox(WFContentStack& contentStack, const Context& context, engine::Color background);

    const Context& context() const { return context_; }
    engine::Group& boxGroup() const { return boxGroup_; }
    /// Centred, in lines of at most `width`.
    void addTitle(const TextStyle& style, const std::string& label, engine::Vec2 position, double width);
    /// For a button's listener. A finger that was down before the box began to close must not give a second answer.
    std::function<void()> whileActive(std::function<void()> answer);

    void onStart() override;
    void onStop() override;
    /// The panel starts to grow; it has its full size, or its opening was cut short.
    virtual void onOpening() {}
    virtual void onOpened() {}
    virtual void onBackKey() = 0;

private:
    const Context& context_;
    engine::Group& boxGroup_;
    bool isOpen_ = false;
    bool active_ = false;
};

}  // namespace wfkit
