// A display module of any bytes: the reader refuses it with an rt::Error or gives a document
// within every cap, and then its display tree and each of its classes build within the caps
// on built trees.
#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Error.hpp"
#include "runtime/Module.hpp"
#include "runtime/ModuleLimits.hpp"
#include "runtime/ModuleReader.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Nodes and depth of a built tree, walked with a stack of our own.
std::pair<long long, int> measure(const rt::DisplayObject& root) {
    long long nodes = 0;
    int depth = 0;
    std::vector<std::pair<const rt::DisplayObject*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        const auto [object, level] = stack.back();
        stack.pop_back();
        ++nodes;
        depth = std::max(depth, level);
        if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(object)) {
            for (int i = 0; i < container->numChildren(); ++i) stack.emplace_back(container->getChildAt(i).get(), level + 1);
        }
    }
    return {nodes, depth};
}

void withinCaps(const rt::DisplayObject& tree) {
    // Buttons and clips hold their pictures and frame shown as children besides the node itself.
    const auto [nodes, depth] = measure(tree);
    if (nodes > 2LL * rt::ModuleLimits::MAX_BUILT_NODES || depth > 2 * rt::ModuleLimits::MAX_DEPTH) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::ModuleDocument document;
    try {
        document = rt::ModuleReader::read(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    } catch (const rt::Error&) {
        return 0;
    }
    long long pixels = 0;
    std::vector<rt::SurfacePtr> pictures;
    for (const rt::ModulePicture& picture : document.pictures) {
        if (picture.width < 1 || picture.height < 1 || picture.width > rt::ModuleLimits::MAX_PICTURE_SIDE ||
            picture.height > rt::ModuleLimits::MAX_PICTURE_SIDE) {
            __builtin_trap();
        }
        pixels += static_cast<long long>(picture.width) * picture.height;
        // Pictures are decoded elsewhere; a small stand-in keeps the build cheap.
        pictures.emplace_back(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    if (pixels > rt::ModuleLimits::MAX_PIXELS) __builtin_trap();
    const rt::Module module("fuzz.xml", std::move(document), std::move(pictures));
    withinCaps(*module.build());
    for (const std::string& name : module.classNames()) withinCaps(*module.instantiate(name));
    return 0;
}
