#pragma once

#include "framework/ide/RemoteModule.hpp"
#include "framework/net/ServerDirectory.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Scope.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
} // namespace rt

namespace kavelin {

class ContentLoader;
class KavelinContainer;
class OutIDE;
class UpdateData;

// The update display: shows an update package (its name, version, picture and description)
// in the remote module iUpdateData, applies it, shows the download's progress, and ends with
// the container's alert, whose button closes the display and runs the matching callback. The
// container's loading display runs from the package's arrival until its picture has loaded. The
// package's picture, of any size, is scaled to cover the box of the module's photo mask.
//
// The module is fetched once (through the OutIDE holder, made here when the application has
// none) and checked for its parts. A module that cannot be loaded or lacks a part, and a
// package picture that cannot be loaded, raise rt::IOErrorEvent on this object with the cause
// and end in the error alert; nothing is applied then. Raises LoadersEvent::CHARGE and
// CHARGE_COMPLETE while and when the module loads.
class IUpdateData : public rt::EventDispatcher {
public:
    static constexpr std::string_view COMPLETE_MESSAGE = "Update complete!";
    static constexpr std::string_view ERROR_MESSAGE = "Error in updating! Please try again later.";

    explicit IUpdateData(std::function<void()> callUpdateComplete = {}, std::function<void()> callUpdateError = {});
    ~IUpdateData() override;

    std::function<void()> callUpdateComplete;
    std::function<void()> callUpdateError;

    void initUpdateData(const std::string& password, const ServerDirectory& uptFile);

    // The module's root while the module is ready, or null.
    std::shared_ptr<rt::DisplayObjectContainer> root() const;
    const std::shared_ptr<ContentLoader>& updateDataDisplay() const { return module_.loader(); }
    bool asInitialized() const { return asInitialized_; }

private:
    struct Parts;

    void makeUpdaters();
    void moduleReady(const std::shared_ptr<rt::DisplayObject>& root);
    void moduleFailed(const std::string& cause);
    void prepare();
    void show();
    void pictureLoaded();
    void fitPicture();
    void progress(double percent);
    void completed();
    void failed();
    void tell(std::string_view message);
    void close();
    // The alert's button closes the display while this object lives.
    std::function<void()> closing();

    RemoteModule module_;
    std::unique_ptr<Parts> parts_;
    bool asInitialized_ = false;
    std::unique_ptr<UpdateData> updateData_;
    std::unique_ptr<UpdateData> updateDataRead_;
    std::string password_;
    std::optional<ServerDirectory> uptFile_;
    std::shared_ptr<ContentLoader> imageApp_;
    std::function<void()> endCall_;
    // The module's root is on the container's object layer.
    bool shown_ = false;
    // Watches for the answer to an alert that kept its own (tell).
    rt::ListenerHandle answered_ = 0;
    // Alive as long as this object: what the alerts hold to reach it.
    std::shared_ptr<IUpdateData*> self_ = std::make_shared<IUpdateData*>(this);
    rt::Scope scope_;
};

} // namespace kavelin
