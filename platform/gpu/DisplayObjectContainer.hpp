#pragma once

#include "gpu/DisplayObject.hpp"
#include "runtime/ChildList.hpp"

#include <memory>
#include <vector>

namespace gpu {

// A display object holding others, drawn in order (the last on top).
class DisplayObjectContainer : public DisplayObject {
public:
    using Child = std::shared_ptr<DisplayObject>;

    ~DisplayObjectContainer() override;

    // Adding a child that is elsewhere takes it from its old container; adding one that is here
    // already moves it to the top (or to `index`). Indices out of range throw rt::Error.
    const Child& addChild(Child child);
    const Child& addChildAt(Child child, int index);
    // Removing an object that is not a child does nothing and returns null.
    Child removeChild(const DisplayObject* child);
    Child removeChildAt(int index);
    void removeChildren();
    const Child& getChildAt(int index) const { return children_.at(index); }
    int getChildIndex(const DisplayObject* child) const { return children_.indexOf(child); }
    void setChildIndex(const DisplayObject* child, int index);
    int numChildren() const { return children_.size(); }
    // True for this object itself and every descendant.
    bool contains(const DisplayObject* object) const;

    DisplayObject* hitTest(rt::Point local) override;
    void render(Painter& painter, const RenderState& state) override;

protected:
    rt::Rectangle boundsIn(const rt::Matrix& toTarget) const override;

private:
    rt::ChildList<DisplayObject> children_;
};

} // namespace gpu
