#pragma once

#include "runtime/BitmapFilter.hpp"
#include "runtime/ColorTransform.hpp"
#include "runtime/Displayable.hpp"
#include "runtime/LiveCounts.hpp"
#include "runtime/Matrix.hpp"
#include "runtime/Point.hpp"
#include "runtime/Rectangle.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;

namespace rt {

class DisplayObjectContainer;
class EnterFrameBroadcast;
class Stage;
struct DisplayEffects;

// What a native display object draws with: the renderer, the object's transform to the
// window's pixels, and the opacity accumulated down the tree.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
    Matrix matrix;
    double alpha = 1;
};

// A node of the runtime's native display list, drawn above the GPU framework's picture.
// Rotation is in degrees. Children are held by their container; the parent is a plain pointer.
class DisplayObject : public Displayable, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    double width() const override;
    double height() const override;
    // False: neither this object nor anything it holds takes the pointer, which falls through
    // to what lies below.
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }

    DisplayObjectContainer* parent() const { return parent_; }
    Displayable* displayParent() const override;
    // The stage this object is on, or null while it is not on one.
    Stage* stage() const;

    // This object's transform into its parent's space.
    Matrix transformationMatrix() const;
    // Into the stage's space (the window's pixels).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const { return concatenatedMatrix().transform(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().transform(p); }

    // Bounds in `targetSpace` (null: the stage), children included.
    Rectangle getBounds(const DisplayObject* targetSpace) const;

    // Whether a stage point falls on something this object draws; invisible objects never hit,
    // nor do descendants that are not touchable, nor what a mask hides.
    bool hitTestPoint(Point global) const { return const_cast<DisplayObject*>(this)->hitObject(global) != nullptr; }
    // The topmost object at a stage point, this one or a descendant; null when none is there.
    // Descendants that are not touchable are passed over with all they hold; objects that serve
    // as masks are not drawn and take nothing.
    virtual DisplayObject* hitObject(Point global);

    // Dispatches to this object and then, if the event bubbles, to each container up to the
    // root, along the path as it stands when the dispatch starts.
    void dispatchBubbling(Event& event);

    // Draws this object and what it holds; the context is already this object's.
    virtual void render(const RenderContext& context);
    // Draws this object through its effects, if any are in force (what containers call).
    void draw(const RenderContext& context);

    // Effects on this object's whole picture: filters applied in order, a colour transform, a
    // mask (an object whose drawn area, with its opacity, is all of this object that shows; the
    // mask itself is not drawn while it masks), and caching as a bitmap (kept and drawn as one
    // picture while the content does not change).
    const std::vector<std::shared_ptr<const BitmapFilter>>& filters() const;
    void setFilters(std::vector<std::shared_ptr<const BitmapFilter>> filters);
    const ColorTransform& colorTransform() const;
    void setColorTransform(const ColorTransform& transform);
    const std::shared_ptr<DisplayObject>& mask() const;
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool cacheAsBitmap() const;
    void setCacheAsBitmap(bool cache);
    // Whether this object masks another now.
    bool isMask() const { return masking_ > 0; }
    // How many times the picture with effects has been made (0 without effects).
    int offscreenMakings() const;

    // The keyboard focus came to this object or left it.
    virtual void keyboardFocusChanged() {}

protected:
    // Whether a stage point can reach this object at all: it is visible, and its mask, if it
    // has one, covers the point.
    bool reachableAt(Point global) const;

    // ENTER_FRAME listeners hear every frame of the runtime running when the first was added,
    // whether or not this object is on a stage.
    void listenersChanged(std::string_view type, int change) override;
    // Joins the running runtime's frames, once; nothing happens without a runtime.
    void joinFrames();
    // Whether this object still wants frames: by default while it has ENTER_FRAME listeners.
    virtual bool wantsFrames() const;
    // Once a frame while it wants frames: by default dispatches ENTER_FRAME.
    virtual void enterFrame();

    // Local bounds of what this object draws itself, without children.
    virtual Rectangle ownBounds() const { return {}; }
    virtual Rectangle boundsIn(const Matrix& toTarget) const;

private:
    friend class DisplayObjectContainer;
    friend class EnterFrameBroadcast;
    void leaveFrames();

    DisplayEffects& effects();

    DisplayObjectContainer* parent_ = nullptr;
    bool touchable_ = true;
    std::unique_ptr<DisplayEffects> effects_;
    // How many objects this one masks.
    int masking_ = 0;
    // The frames this object hears, those of the runtime it joined while that one lives.
    std::weak_ptr<EnterFrameBroadcast> framesOf_;
    [[no_unique_address]] LiveCounts::Counted<LiveCounts::Kind::DISPLAY_OBJECT> counted_;
};

} // namespace rt
