#pragma once

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Module.hpp"
#include "runtime/ModuleParts.hpp"
#include "runtime/ModulePictures.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"
#include "runtime/URLRequest.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// A display object that fetches a PNG or JPEG picture or a display module (docs/modules.md)
// from any location URLLoader serves and shows it as its one child. Like URLLoader it reports
// only on later turns of the loop: ProgressEvent as bytes arrive, then Event::COMPLETE once the
// content is shown, or IOErrorEvent naming the location and the fault. A module is read,
// checked, its pictures fetched and decoded and its display tree built before it completes;
// one that fails any check, or lacks a part or a class its user requires, is a failed load.
// A failed load shows nothing new. Remote locations must be https:, and what is fetched is
// capped before it is all read.
class Loader : public DisplayObjectContainer {
public:
    Loader();

    // What a module must hold for its load to complete; none is required of a picture, and a
    // picture fails a load that requires any. They apply to the loads started after them.
    void requireParts(std::vector<ModulePart> parts) { requiredParts_ = std::move(parts); }
    void requireClasses(std::vector<std::string> fullNames) { requiredClasses_ = std::move(fullNames); }

    // Starts a fetch; one in progress is abandoned and reports nothing more. The content shown
    // stays until the new one replaces it.
    void load(const URLRequest& request);
    // Abandons the fetch in progress, if any.
    void close();
    // Takes the content off and forgets it.
    void unload();

    // What was loaded last: a Bitmap for a picture, the module's display tree for a module;
    // null before the first completion.
    const std::shared_ptr<DisplayObject>& content() const { return content_; }
    // The module loaded last, if the content is one: it builds its library's classes.
    const std::shared_ptr<const Module>& module() const { return module_; }
    // The location of the latest load.
    const std::string& url() const { return url_; }
    std::uint64_t bytesLoaded() const { return fetch_.bytesLoaded; }
    std::uint64_t bytesTotal() const { return fetch_.bytesTotal; }

private:
    void fetched();
    void readModule(const std::string& bytes);
    void assemble(std::shared_ptr<const Module> module);
    void show(std::shared_ptr<DisplayObject> content, std::shared_ptr<const Module> module);
    void fail(const std::string& message);

    std::vector<ModulePart> requiredParts_;
    std::vector<std::string> requiredClasses_;
    std::string url_;
    std::shared_ptr<DisplayObject> content_;
    std::shared_ptr<const Module> module_;
    // The document being finished while its pictures arrive.
    std::shared_ptr<ModuleDocument> reading_;
    URLLoader fetch_;
    ModulePictures pictures_;
    // Last: the fetch's listeners go before the rest of the loader.
    Scope scope_;
};

} // namespace rt
