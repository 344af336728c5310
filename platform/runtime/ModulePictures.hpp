#pragma once

#include "runtime/ModuleDocument.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"

#include <functional>
#include <string>
#include <vector>

namespace rt {

// Fetches a module's pictures that lie beside it, one after the other, and decodes every
// picture once its header has shown the size the module declares. A picture beside a remote
// module is fetched over https: like the module; one beside a local module is a local file.
class ModulePictures {
public:
    using Done = std::function<void(std::vector<SurfacePtr>)>;
    using Failed = std::function<void(const std::string& message)>;

    // `location`: the module's. Reports through one of the two, on a later turn when a picture
    // is fetched, within start() when all are carried inside the module. Another start() or
    // the end of this object abandons the work in progress.
    void start(std::string location, const std::vector<ModulePicture>& pictures, Done done, Failed failed);
    void cancel();

    // Where a path relative to the module at `location` points.
    static std::string resolve(const std::string& location, const std::string& relative);

private:
    void next();
    void decode(std::string bytes);

    std::string location_;
    std::vector<ModulePicture> pictures_;
    std::vector<SurfacePtr> decoded_;
    Done done_;
    Failed failed_;
    URLLoader fetch_;
    // Last: the fetch's listeners go first.
    Scope scope_;
};

} // namespace rt
