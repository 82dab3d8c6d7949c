/// The small composite objects that `WFStyle` builds: a box, a labelled picture and a row of page dots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "wfkit/Presentation/WFText.h"

namespace wfkit {

/// A background under a border, with its origin at the centre. Either may be missing.
class Box : public engine::Group {
public:
    using Group::Group;

    engine::Handle<engine::DisplayObject> background;
    engine::Handle<engine::Group> border;
};

/// A label on a background, anchored as one block.
class LabelledPanel : public engine::Group {
public:
    LabelledPanel(engine::Runtime& runtime, const std::shared_ptr<engine::DisplayObject>& picture,
                  const std::shared_ptr<ShadowText>& text);

    engine::DisplayObject& background;
    ShadowText& label;
};

/// A title bar.
class Header : public LabelledPanel {
public:
    using LabelledPanel::LabelledPanel;
    void setText(const std::string& text) { label.setText(text); }
};

/// A value that its owner keeps up to date.
class Holder : public LabelledPanel {
public:
    using LabelledPanel::LabelledPanel;
    void setValue(const std::string& text) { label.setText(text); }
};

/// One marker for each page, `step` apart, under one that marks the current page.
class PageMarker : public engine::Group {
public:
    PageMarker(engine::Runtime& runtime, const std::vector<std::shared_ptr<engine::DisplayObject>>& pages,
               const std::shared_ptr<engine::DisplayObject>& current, engine::Vec2 step);

    const std::vector<engine::DisplayObject*>& markers() const { return markers_; }
    engine::DisplayObject& currentMarker() const { return currentMarker_; }
    /// From 1; an index without a page changes nothing.
    void setIndex(int index);

private:
    std::vector<engine::DisplayObject*> markers_;
    engine::DisplayObject& currentMarker_;
};

}  // namespace wfkit
