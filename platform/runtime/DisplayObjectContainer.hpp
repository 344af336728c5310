#pragma once

#include "runtime/ChildList.hpp"
#include "runtime/DisplayObject.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace rt {

// A display object holding others, drawn in order (the last on top).
class DisplayObjectContainer : public DisplayObject {
public:
    using Child = std::shared_ptr<DisplayObject>;

    // Children that outlive their container are left without a parent.
    ~DisplayObjectContainer() override;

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
    // Trades the places of two children; throws when either is not a child.
    virtual void swapChildren(const DisplayObject* first, const DisplayObject* second);
    void swapChildrenAt(int first, int second);
    // The first child with this name, or null.
    Child getChildByName(std::string_view name) const;
    int numChildren() const { return children_.size(); }
    // True for this object itself and every descendant.
    bool contains(const DisplayObject* object) const;

    DisplayObject* hitObject(Point global) override;
    void render(const RenderContext& context) override;

protected:
    Rectangle boundsIn(const Matrix& toTarget) const override;
    // The topmost child, or what it holds, at a stage point; null when none is there.
    DisplayObject* hitChildren(Point global);

private:
    ChildList<DisplayObject> children_;
};

} // namespace rt
