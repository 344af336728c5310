/*
 * Resolves dotted part names against a built display tree and checks a list of expected parts.
 * check() calls find() for each part in turn; find() calls named() once for each name in the path
 * and goes on from the single object that came back. No state is kept between calls and the tree
 * is not changed. A missing name and an ambiguous one both end as null, which is why the message
 * from check() covers both.
 */
#include "runtime/ModuleParts.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/SimpleButton.hpp"
#include "runtime/TextField.hpp"

namespace rt {

namespace {

// Up to two objects named `name` below `from`, unnamed containers looked through.
std::vector<std::shared_ptr<DisplayObject>> named(const DisplayObject& from, std::string_view name) {
    std::vector<std::shared_ptr<DisplayObject>> found;
    std::vector<const DisplayObjectContainer*> stack;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&from)) stack.push_back(container);
    // The count is tested between containers, so one container with several matches adds them all;
    // find() just asks whether there is exactly one.
    while (!stack.empty() && found.size() < 2) {
        const DisplayObjectContainer* container = stack.back();
        stack.pop_back();
        for (int i = container->numChildren(); i-- > 0;) {
            const std::shared_ptr<DisplayObject>& child = container->getChildAt(i);
            // A match is not searched itself, so an object of the same name inside it does not
            // make the name ambiguous.
            if (child->name() == name) {
                found.push_back(child);
            } else if (child->name().empty()) {
                if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get())) stack.push_back(inner);
            }
        }
    }
    return found;
}

bool ofKind(const DisplayObject& object, ModulePart::Kind kind) {
    switch (kind) {
    case ModulePart::Kind::CONTAINER:
        // The second test keeps a button from passing as a container, whatever SimpleButton
        // derives from.
        return dynamic_cast<const DisplayObjectContainer*>(&object) && !dynamic_cast<const SimpleButton*>(&object);
    case ModulePart::Kind::TEXT_FIELD:
        return dynamic_cast<const TextField*>(&object) != nullptr;
    case ModulePart::Kind::BUTTON:
        return dynamic_cast<const SimpleButton*>(&object) != nullptr;
    case ModulePart::Kind::ANY:
        break;
    }
    return true;
}

const char* kindName(ModulePart::Kind kind) {
    switch (kind) {
    case ModulePart::Kind::CONTAINER:
        return "a container";
    case ModulePart::Kind::TEXT_FIELD:
        return "a text field";
    case ModulePart::Kind::BUTTON:
        return "a button";
    case ModulePart::Kind::ANY:
        break;
    }
    return "a display object";
}

} // namespace

std::shared_ptr<DisplayObject> ModuleParts::find(const DisplayObject& root, std::string_view path) {
    const DisplayObject* at = &root;
    std::shared_ptr<DisplayObject> part;
    while (true) {
        const std::size_t dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        // Unnamed children would match an empty name, so "", "a..b" and "a." all end here.
        if (name.empty()) return nullptr;
        const auto found = named(*at, name);
        if (found.size() != 1) return nullptr;
        part = found.front();
        at = part.get();
        if (dot == std::string_view::npos) return part;
        // In "loading.barra" the dot is at 7, so eight characters go and "barra" is sought next,
        // below "loading".
        path.remove_prefix(dot + 1);
    }
}

std::optional<std::string> ModuleParts::check(const DisplayObject& root, const std::vector<ModulePart>& parts) {
    for (const ModulePart& part : parts) {
        const std::shared_ptr<DisplayObject> found = find(root, part.path);
        if (!found) return "no part \"" + part.path + "\", or more than one";
        if (!ofKind(*found, part.kind)) return "part \"" + part.path + "\" is not " + kindName(part.kind);
    }
    return std::nullopt;
}

} // namespace rt
