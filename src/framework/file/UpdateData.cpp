#include "framework/file/UpdateData.hpp"

#include "framework/container/UpdateAlerts.hpp"
#include "framework/crypto/iCryptoBase64.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/events/LoadersEvent.hpp"
#include "framework/net/GetFileName.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "runtime/Error.hpp"
#include "runtime/FileStream.hpp"
#include "runtime/LoadEvents.hpp"

#include <span>
#include <utility>

namespace kavelin {
namespace {

// A stored file's name must stay a plain name inside the application folder.
bool safeName(const std::string& name) {
    // The length 3 keeps the null character in the set, since a plain literal would end before it.
    // "a.txt" passes, while "", "..", and "a/b" are refused.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

} // namespace

UpdateData::UpdateData() {
    loaderList.addEventListener(
        LoadersEvent::LOADING_ITENS,
        [this](rt::Event&) { raise(KavelinEvent::DOWNLOAD_UPDATE_PROGRESS, false, loaderList.percentLoaded()); },
        scope_);
    loaderList.addEventListener(LoadersEvent::ALL_ITENS_LOADED, [this](rt::Event&) { storeDownloads(); }, scope_);
    loaderList.on<rt::IOErrorEvent>(
        rt::IOErrorEvent::IO_ERROR,
        [this](rt::IOErrorEvent& error) {
            // The update is dropped before the error is raised, so a listener that starts another
            // one does not have it cancelled by this clean-up.
            abandonApply();
            fail(error.text);
        },
        scope_);

    uptData.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { packageRead(); }, scope_);
    uptData.addEventListener(rt::IOErrorEvent::IO_ERROR, [this](rt::Event&) { packageUnreadable(); }, scope_);
    verifyUptData.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { remoteRead(); }, scope_);
    verifyUptData.addEventListener(
        rt::IOErrorEvent::IO_ERROR,
        [this](rt::Event&) { raise(KavelinEvent::VERIFICATION_UPT_ERROR, false, 0, std::string(REMOTE_NOT_FOUND_MESSAGE)); },
        scope_);
}

void UpdateData::readUPT(const std::string& uptFile) {
    // Kept for the second attempt that packageUnreadable() makes; clearing retried_ allows one
    // such attempt for each request.
    uptDirectory = uptFile;
    retried_ = false;
    uptData.load(rt::URLRequest(uptFile));
}

void UpdateData::verifyUpdate(ServerDirectory remoteUptFile, const std::optional<rt::File>& uptFile) {
    this->remoteUptFile = std::move(remoteUptFile);
    // Has to be set before the load, as packageRead() consults it on completion.
    READ_MOD = VERIFY;
    // A given file that does not exist counts as none given, and the package in the application
    // directory is used.
    const rt::File local = uptFile && uptFile->exists()
        ? *uptFile
        : rt::File::applicationDirectory().resolvePath(_compiledUptFileName);
    readUPT(local.path().string());
}

void UpdateData::update(const std::string& password, const ServerDirectory& uptFile) {
    // Held until the package arrives, because the password it is compared with is read from there.
    passwordAccess = password;
    READ_MOD = UPDATE;
    readUPT(uptFile.directory.url);
}

std::vector<std::string> UpdateData::files() const {
    if (_version) return _files;
    UpdateAlerts::notRead();
    return {};
}

std::string UpdateData::field(const std::optional<std::string>& value) {
    if (value) return *value;
    UpdateAlerts::notRead();
    return "null";
}

// The first failure loads the same address again, and only the second is raised as an error.
void UpdateData::packageUnreadable() {
    if (!retried_) {
        retried_ = true;
        uptData.load(rt::URLRequest(uptDirectory));
        return;
    }
    raise(KavelinEvent::READ_UPT_ERROR, false, 0, std::string(NOT_FOUND_MESSAGE));
}

void UpdateData::packageRead() {
    const UpdatePackage package = UpdatePackage::parse(iCryptoBase64::decode(uptData.data));
    _version = package.version;
    _appName = package.appName;
    _imageApp = package.imageApp;
    _files = package.files;
    _description = package.description;
    _password = package.password;

    // Takes the mode and resets it in one step, before anything is raised, so that a request
    // started by a listener keeps the mode it sets.
    const std::string mode = std::exchange(READ_MOD, std::string(READ));
    if (mode == VERIFY) {
        // verifyUpdate() filled remoteUptFile before it chose this mode.
        remoteUptFile->transformToGet();
        verifyUptData.load(remoteUptFile->directory);
    } else if (mode == UPDATE) {
        applyPackage();
    } else {
        raise(KavelinEvent::READ_UPT_COMPLETE);
    }
}

void UpdateData::remoteRead() {
    const std::string remoteVersion = UpdatePackage::versionOf(iCryptoBase64::decode(verifyUptData.data));
    // Any difference counts, not just a higher number: local "1.2" and remote "1.1" also give
    // true.
    raise(KavelinEvent::VERIFICATION_UPT_COMPLETE, remoteVersion != *_version);
}

void UpdateData::applyPackage() {
    if (*_password != passwordAccess) {
        raise(KavelinEvent::UPDATE_ERROR, false, 0, std::string(PASSWORD_MESSAGE));
        return;
    }
    // All names are checked before the first download starts, so one unfit name ends the update
    // with nothing fetched or written.
    for (const std::string& location : _files) {
        if (!safeName(GetFileName::getFileName(location))) {
            fail("the listed file " + location + " has no name that can be stored in the application folder");
            return;
        }
    }
    _filesToUpdate = _files;
    // Clears what an earlier update may have left under way, so that its handlers and temporaries
    // do not mix with the new list.
    abandonApply();
    loaderList.newLoaderList(_filesToUpdate);
    // The items exist only once the list is made, so the handlers are added after it. The index
    // ties each item to its entry in _filesToUpdate.
    for (std::size_t i = 0; i < _filesToUpdate.size(); ++i)
        loaderList.item(i).addEventListener(LoadersEvent::CHARGE_COMPLETE, [this, i](rt::Event&) { storeTemporary(i); }, applying_);
}

// Each file is written beside its target as soon as it arrives, so that the writes overlap the
// downloads still under way; the temporaries replace the targets only once all are written.
void UpdateData::storeTemporary(std::size_t index) {
    // applyPackage() has passed this name through safeName(), so the target lies directly in the
    // application folder.
    const rt::File target(GeneralSetup::applicationFolder() / GetFileName::getFileName(_filesToUpdate[index]));
    countItens = static_cast<std::uint32_t>(index);
    try {
        rt::FileStream stream;
        // Registered before the first byte is written, so that abandonApply() covers this
        // temporary too when the write fails.
        replacements_.add(stream.openTemporary(target), target);
        std::string& bytes = loaderList.item(index).data;
        stream.writeBytes(std::as_bytes(std::span(bytes.data(), bytes.size())));
        stream.close(rt::FileStream::Flush::START);
        // Swapping with an empty string releases the memory, which clear() need not do; otherwise
        // finished downloads would pile up until the list ends.
        std::string().swap(bytes);
    } catch (const rt::IOError& error) {
        // One file that cannot be written ends the whole update, including the downloads still
        // running.
        abandonApply();
        fail(error.what());
    }
}

void UpdateData::storeDownloads() {
    applying_.cancelAll();
    try {
        // The targets are replaced here and not earlier, so a download that fails before this
        // point leaves the installed files as they were.
        replacements_.commit();
    } catch (const rt::IOError& error) {
        abandonApply();
        fail(error.what());
        return;
    }
    countItens = 0;
    raise(KavelinEvent::UPDATE_COMPLETE);
}

void UpdateData::abandonApply() {
    // The item handlers go first, so that nothing reaches storeTemporary() while the list and the
    // temporaries are being dropped.
    applying_.cancelAll();
    loaderList.cancel();
    replacements_.abandon();
    countItens = 0;
}

void UpdateData::fail(const std::string& cause) { raise(KavelinEvent::UPDATE_ERROR, false, 0, cause); }

// Progress, text and update vary between events; the other values are neutral fillers for the
// constructor's positions. The event lives only for the dispatch, so a listener must copy what it
// wants to keep.
void UpdateData::raise(std::string_view type, bool update, double progress, std::string text) {
    KavelinEvent event(type, KavelinEvent::NOT_A_NUMBER, KavelinEvent::NOT_A_NUMBER, progress, std::move(text), {}, false,
                       {}, "", update);
    dispatchEvent(event);
}

} // namespace kavelin
