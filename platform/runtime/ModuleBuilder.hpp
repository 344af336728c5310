#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/ModuleDocument.hpp"
#include "runtime/Runtime.hpp"

#include <memory>
#include <vector>

namespace rt {

// Builds native display objects from a checked module: containers as Sprite, shapes as Shape,
// text fields as TextField, pictures as Bitmap (each its own copy of the decoded picture),
// frame sequences as MovieClip and buttons as SimpleButton, with each class a tree uses put in
// its place. The walk keeps a stack of its own; ModuleUses has bounded what it may build.
class ModuleBuilder {
public:
    // `pictures`: the document's pictures, decoded, in its order.
    ModuleBuilder(const ModuleDocument& document, const std::vector<SurfacePtr>& pictures)
        : document_(document), pictures_(pictures) {}

    std::shared_ptr<DisplayObject> build(const ModuleNode& root) const;

private:
    std::shared_ptr<DisplayObject> make(const ModuleNode& node) const;

    const ModuleDocument& document_;
    const std::vector<SurfacePtr>& pictures_;
};

} // namespace rt
