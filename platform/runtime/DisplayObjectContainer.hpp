#pragma once

#include "runtime/ChildList.hpp"
#include "runtime/DisplayObject.hpp"

#include <memory>
#include <vector>

namespace rt {

// A display object holding others, drawn in order (the last on top).
class DisplayObjectContainer : public DisplayObject {
public:
    using Child = std::shared_ptr<DisplayObject>;

    // Adding a child that is elsewhere takes it from its old container; adding one that is here
    // already moves it to the top (or to `index`).
    Child addChild(Child child);
    Child addChildAt(Child child, int index);
    // Removing an object that is not a child does nothing and returns null.
    Child removeChild(const DisplayObject* child);
    Child removeChildAt(int index);
    const Child& getChildAt(int index) const { return children_.at(index); }
    int getChildIndex(const DisplayObject* child) const { return children_.indexOf(child); }
    void setChildIndex(const DisplayObject* child, int index);
    int numChildren() const { return children_.size(); }
    // True for this object itself and every descendant.
    bool contains(const DisplayObject* object) const;

    DisplayObject* hitObject(Point global) override;
    void render(const RenderContext& context) override;

protected:
    Rectangle boundsIn(const Matrix& toTarget) const override;

private:
    ChildList<DisplayObject> children_;
};

} // namespace rt
