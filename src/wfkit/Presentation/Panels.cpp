#include "wfkit/Presentation/Panels.h"

namespace wfkit {

LabelledPanel::LabelledPanel(engine::Runtime& runtime, const std::shared_ptr<engine::DisplayObject>& picture,
                             const std::shared_ptr<ShadowText>& text)
    : Group(runtime), background(insert(picture)), label(insert(text)) {
    anchorChildren = true;
}

PageMarker::PageMarker(engine::Runtime& runtime, const std::vector<std::shared_ptr<engine::DisplayObject>>& pages,
                       const std::shared_ptr<engine::DisplayObject>& current, engine::Vec2 step)
    : Group(runtime), currentMarker_(insert(current)) {
    anchorChildren = true;
    for (const auto& page : pages) {
        page->setPosition(step * static_cast<double>(markers_.size()));
        markers_.push_back(&insert(page));
    }
    currentMarker_.setPosition({});
    currentMarker_.toFront();
}

void PageMarker::setIndex(int index) {
    if (index >= 1 && index <= std::ssize(markers_)) currentMarker_.setPosition(markers_[index - 1]->position());
}

}  // namespace wfkit
