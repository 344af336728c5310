/*
 * Builds native display objects from a module's nodes. build() walks the nodes with a stack of its
 * own, so depth does not use up the call stack: make() creates the object for a node, place()
 * applies its settings, and the object is attached to its parent before its children are taken up.
 * A use makes no object; it is swapped for the class it names, and its placement is applied to
 * what that class yields. Clips start only when the whole tree stands.
 */
#include "runtime/ModuleBuilder.hpp"

#include "runtime/Bitmap.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Shape.hpp"
#include "runtime/SimpleButton.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TextField.hpp"

#include <SDL.h>

#include <cmath>
#include <numbers>

namespace rt {

namespace {

using Kind = ModuleNode::Kind;
using Slot = ModuleNode::Slot;

void draw(Graphics& g, const ModuleFigure& f) {
    // Clears what the figure before left on the same Graphics, so an unfilled or unstroked figure
    // does not inherit its style.
    g.endFill();
    g.lineStyle();
    Rectangle box{f.x, f.y, f.width, f.height};
    // A circle keeps its radius in width and its centre in x and y, and a gradient needs the
    // square around it: centre (50, 50) and radius 20 give 30, 30, 40, 40.
    if (f.kind == ModuleFigure::Kind::CIRCLE) box = {f.x - f.width, f.y - f.width, 2 * f.width, 2 * f.width};
    if (!f.gradient.empty()) {
        g.beginGradientFill(f.gradient, GradientBox{box.width, box.height, f.gradientAngle * std::numbers::pi / 180, box.x, box.y});
    } else if (f.fill) {
        g.beginFill(*f.fill, f.fillAlpha);
    }
    if (f.stroke) g.lineStyle(f.thickness, *f.stroke, f.strokeAlpha);
    switch (f.kind) {
    case ModuleFigure::Kind::RECT:
        g.drawRect(box.x, box.y, box.width, box.height);
        break;
    case ModuleFigure::Kind::ROUND_RECT:
        g.drawRoundRect(box.x, box.y, box.width, box.height, f.corner, f.cornerHeight);
        break;
    case ModuleFigure::Kind::CIRCLE:
        g.drawCircle(f.x, f.y, f.width);
        break;
    case ModuleFigure::Kind::LINE:
        g.drawLine(f.x, f.y, f.x + f.width, f.y + f.height);
        break;
    }
}

std::shared_ptr<TextField> makeText(const ModuleText& t) {
    auto field = std::make_shared<TextField>();
    field->setFormat(t.format);
    field->setType(t.type);
    field->setSelectable(t.selectable);
    field->setMultiline(t.multiline);
    field->setDisplayAsPassword(t.password);
    field->setWidth(t.width);
    field->setHeight(t.height);
    field->setText(t.text);
    for (const ModuleTextRun& run : t.runs) {
        // Each run starts from the text's own format, so what it leaves out comes from there and
        // not from the run before.
        TextFormat format = t.format;
        format.font = run.font.value_or(format.font);
        format.size = run.size.value_or(format.size);
        format.colour = run.colour.value_or(format.colour);
        format.bold = run.bold.value_or(format.bold);
        if (run.end > run.begin) field->setTextFormat(format, run.begin, run.end);
    }
    return field;
}

void place(DisplayObject& object, const ModuleNode& node) {
    if (!node.name.empty()) object.setName(node.name);
    const ModulePlacement& p = node.placement;
    // Only values that are given are set, which lets a use's placement override some settings and
    // keep the rest.
    if (p.x) object.setX(*p.x);
    if (p.y) object.setY(*p.y);
    if (p.scaleX) object.setScaleX(*p.scaleX);
    if (p.scaleY) object.setScaleY(*p.scaleY);
    if (p.rotation) object.setRotation(*p.rotation);
    if (p.alpha) object.setAlpha(*p.alpha);
    if (p.visible) object.setVisible(*p.visible);
    if (p.touchable) object.setTouchable(*p.touchable);
    if (node.shadow) object.setFilters({std::make_shared<DropShadowFilter>(*node.shadow)});
}

SimpleButton::State buttonState(Slot slot) {
    switch (slot) {
    case Slot::OVER:
        return SimpleButton::State::OVER;
    case Slot::DOWN:
        return SimpleButton::State::DOWN;
    case Slot::HIT:
        return SimpleButton::State::HIT;
    case Slot::UP:
    case Slot::CHILD:
        break;
    }
    return SimpleButton::State::UP;
}

// Where a built object goes.
struct Into {
    // At most one of the three is set, none for the root. The pointers do not own: the parent an
    // object was attached to, or result for the root, has to keep it alive.
    DisplayObjectContainer* container = nullptr;
    MovieClip* clip = nullptr;
    SimpleButton* button = nullptr;
};

struct Work {
    const ModuleNode* node;
    Into into;
    // The uses that put this class here, outermost first: each one's placement goes over what it holds.
    std::vector<const ModuleNode*> uses;
};

} // namespace

std::shared_ptr<DisplayObject> ModuleBuilder::make(const ModuleNode& node) const {
    switch (node.kind) {
    case Kind::SPRITE:
        return std::make_shared<Sprite>();
    case Kind::SHAPE: {
        auto shape = std::make_shared<Shape>();
        for (const ModuleFigure& figure : node.figures) draw(shape->graphics(), figure);
        return shape;
    }
    case Kind::TEXT:
        return makeText(*node.text);
    case Kind::BITMAP: {
        const SurfacePtr& decoded = pictures_.at(static_cast<std::size_t>(node.picture));
        // A copy for each Bitmap, so that changing one's pixels leaves the module's picture as it
        // was for the next build.
        return std::make_shared<Bitmap>(SurfacePtr(SDL_DuplicateSurface(decoded.get())));
    }
    case Kind::CLIP:
        return std::make_shared<MovieClip>();
    case Kind::BUTTON:
        return std::make_shared<SimpleButton>();
    case Kind::USE:
        break;
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> ModuleBuilder::build(const ModuleNode& root) const {
    std::shared_ptr<DisplayObject> result;
    std::vector<MovieClip*> playing;
    std::vector<Work> stack{{&root, {}, {}}};
    while (!stack.empty()) {
        Work work = std::move(stack.back());
        stack.pop_back();
        const ModuleNode& node = *work.node;
        if (node.kind == Kind::USE) {
            work.uses.push_back(&node);
            // Needs every class a use names to be in the document, and no use to lead back to
            // itself, or the loop would not end.
            stack.push_back({&document_.classes.find(node.className)->second, work.into, std::move(work.uses)});
            continue;
        }
        std::shared_ptr<DisplayObject> object = make(node);
        place(*object, node);
        // Innermost use first, so the outermost has the last word: a class at x = 10 used with x =
        // 20, inside a use giving only y = 5, ends at (20, 5).
        for (auto use = work.uses.rbegin(); use != work.uses.rend(); ++use) place(*object, **use);
        if (work.into.container) work.into.container->addChild(object);
        if (work.into.clip) work.into.clip->addFrame(object);
        if (work.into.button) work.into.button->setState(buttonState(node.slot), object);
        if (!result) result = object;

        Into children;
        if (node.kind == Kind::CLIP) {
            children.clip = static_cast<MovieClip*>(object.get());
            if (node.playing) playing.push_back(children.clip);
        } else if (node.kind == Kind::BUTTON) {
            children.button = static_cast<SimpleButton*>(object.get());
        } else if (node.kind == Kind::SPRITE) {
            children.container = static_cast<DisplayObjectContainer*>(object.get());
        }
        // Last first, so that they are built, and added, in order.
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
            stack.push_back({&*child, children, {}});
        }
    }
    // Played only now, when the clips have all their frames.
    for (MovieClip* clip : playing) clip->play();
    return result;
}

} // namespace rt
