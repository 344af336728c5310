#pragma once

#include "framework/file/UpdatePackage.hpp"
#include "framework/loaders/URLContentList.hpp"
#include "framework/net/ServerDirectory.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/File.hpp"
#include "runtime/FileReplacements.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavelin {

// Reads update packages (".upt", Base64 text of the fields of UpdatePackage), tells whether the
// server's package names another version, and applies a package whose password matches: every
// listed file is downloaded and stored in the application folder. Its events are KavelinEvents.
//
// Applying is all or nothing: the downloads are written beside their targets under temporary
// names and renamed into place only once every one has arrived and been written. A listed name
// that could leave the application folder, a download that fails, or a write that fails
// leaves every old file as it was, removes the temporaries, and raises UPDATE_ERROR with the
// cause in its text. The error events carry in their text the message that the container's
// alert is to show.
class UpdateData : public rt::EventDispatcher {
public:
    static constexpr std::string_view READ = "";
    static constexpr std::string_view VERIFY = "verify";
    static constexpr std::string_view UPDATE = "update";

    // What the container's alert shows.
    static constexpr std::string_view NOT_FOUND_MESSAGE = "The update file was not found! Re-install the application.";
    static constexpr std::string_view REMOTE_NOT_FOUND_MESSAGE =
        "Internal error: The update file was not found in the remote server or hear a glitch in your internet "
        "connection!";
    static constexpr std::string_view PASSWORD_MESSAGE = "Password file update .upt incorrect! Data is not updated.";

    UpdateData();

    // Reads the package at `uptFile` (relative locations from the application directory) and
    // goes on as the current mode says.
    void readUPT(const std::string& uptFile);
    // Reads the local package (the shipped one when none is given or it does not exist), then
    // the server's, and tells whether their versions differ.
    void verifyUpdate(ServerDirectory remoteUptFile, const std::optional<rt::File>& uptFile = std::nullopt);
    // Applies the package at `uptFile` if its password is `password`, exactly.
    void update(const std::string& password, const ServerDirectory& uptFile);

    // The fields of the latest package read; before any was read, "null" (and no files), and
    // the container shows its alert.
    std::string version() const { return field(_version); }
    std::string appName() const { return field(_appName); }
    std::string imageApp() const { return field(_imageApp); }
    std::string description() const { return field(_description); }
    std::vector<std::string> files() const;

    const std::string& compiledUPTFileName() const { return _compiledUptFileName; }
    void compiledUPTFileName(std::string name) { _compiledUptFileName = std::move(name); }

    std::string uptDirectory;
    std::optional<ServerDirectory> remoteUptFile;
    std::string passwordAccess;
    URLContentList loaderList{std::string(URLContentList::BINARY)};
    std::uint32_t countItens = 0;
    std::string READ_MOD{READ};

private:
    static std::string field(const std::optional<std::string>& value);
    void packageRead();
    void packageUnreadable();
    void remoteRead();
    void applyPackage();
    void storeTemporary(std::size_t index);
    void storeDownloads();
    // Stops the downloads and removes what was written of them.
    void abandonApply();
    void fail(const std::string& cause);
    void raise(std::string_view type, bool update = false, double progress = 0, std::string text = "");

    std::optional<std::string> _version, _appName, _imageApp, _description, _password;
    std::vector<std::string> _files;
    std::vector<std::string> _filesToUpdate;
    std::string _compiledUptFileName = "app.upt";
    rt::URLLoader uptData;
    rt::URLLoader verifyUptData;
    bool retried_ = false;
    // The temporaries written so far, with the files they are to replace.
    rt::FileReplacements replacements_;
    // The arrivals of the downloads under way.
    rt::Scope applying_;
    rt::Scope scope_;
};

} // namespace kavelin
