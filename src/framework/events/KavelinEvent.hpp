#pragma once

#include "runtime/Event.hpp"

#include <any>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kavelin {

// The framework's general event, with an optional payload. It does not pass on to containers.
// Types that no framework class sends are offered to applications.
class KavelinEvent : public rt::Event {
public:
    static constexpr std::string_view ON_TAP_BUTTON = "onTapButton";
    static constexpr std::string_view ON_MOVE_BUTTON = "onMoveButton";
    // The application is ready: start-up has ended, with its introduction if it had one.
    static constexpr std::string_view ON_INIT_APP = "onInitApp";
    // The container has handled a resize of the stage.
    static constexpr std::string_view ON_RESIZE = "resizeKavelinApp";
    static constexpr std::string_view END_INTRODUCTION = "endIntroduction";
    static constexpr std::string_view ON_CLOSE_BROWSER = "onCloseBrowser";
    // The application went to the background without exiting, and came back. The misspelling
    // is the type's text.
    static constexpr std::string_view PAUSED = "puased";
    static constexpr std::string_view UNPAUSED = "unpaused";
    static constexpr std::string_view FILE_SEND_COMPLETE = "fileSendComplete";
    static constexpr std::string_view FILE_SEND_ERROR = "fileSendError";
    static constexpr std::string_view FILE_SEND_PROGRESS = "fileSendProgress";
    static constexpr std::string_view FILE_RECEIVE_COMPLETE = "fileReceiveComplete";
    static constexpr std::string_view FILE_RECEIVE_ERROR = "fileReceiveError";
    static constexpr std::string_view FILE_RECEIVE_PROGRESS = "fileReceiveProgress";
    static constexpr std::string_view SQL_QUERY_COMPLETE = "sqlQueryComplete";
    static constexpr std::string_view SQL_QUERY_ERROR = "sqlQueryError";
    static constexpr std::string_view SQL_CONSULT_COMPLETE = "sqlConsultComplete";
    static constexpr std::string_view IMAGE_ENCODED = "imageEncoded";
    static constexpr std::string_view UPLOAD_BYTES_COMPLETE = "uploadBytesComplete";
    static constexpr std::string_view UPLOAD_BYTES_ERROR = "uploadBytesError";
    static constexpr std::string_view UPLOAD_BYTES_PROGRESS = "uploadBytesProgress";
    static constexpr std::string_view TEMP_DATA_WRITE_COMPLETE = "tempDataWriteComplete";
    // Carries tempData: the text read, or the store's no-data marker.
    static constexpr std::string_view TEMP_DATA_READ_COMPLETE = "tempDataReadComplete";
    static constexpr std::string_view READ_UPT_COMPLETE = "readUptComplete";
    static constexpr std::string_view READ_UPT_ERROR = "readUptError";
    static constexpr std::string_view VERIFICATION_UPT_ERROR = "verificationUptError";
    // Carries update: whether the remote package's version differs from the local one.
    static constexpr std::string_view VERIFICATION_UPT_COMPLETE = "verificationUptComplete";
    static constexpr std::string_view UPDATE_COMPLETE = "updateComplete";
    static constexpr std::string_view UPDATE_ERROR = "updateError";
    // Carries progress: the percentage loaded of the whole download list.
    static constexpr std::string_view DOWNLOAD_UPDATE_PROGRESS = "downloadUpdateProgress";
    static constexpr std::string_view NETWORK_STATUS = "networkStatus";
    static constexpr std::string_view DIR_COMPLETE = "dirComplete";
    static constexpr std::string_view DIR_ERROR = "dirError";

    static constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

    explicit KavelinEvent(std::string_view type, double localX = NOT_A_NUMBER, double localY = NOT_A_NUMBER,
                          double progress = 0, std::string text = "", std::any resultQuery = {}, bool consult = false,
                          std::vector<std::uint8_t> imageEncoded = {}, std::string tempData = "", bool update = false,
                          bool networkStatus = false)
        : Event(type), localX_(localX), localY_(localY), progress_(progress), text_(std::move(text)),
          resultQuery_(std::move(resultQuery)), consult_(consult), imageEncoded_(std::move(imageEncoded)),
          tempData_(std::move(tempData)), update_(update), networkStatus_(networkStatus) {}

    double localX() const { return localX_; }
    double localY() const { return localY_; }
    double progress() const { return progress_; }
    const std::string& text() const { return text_; }
    const std::any& resultQuery() const { return resultQuery_; }
    bool consult() const { return consult_; }
    const std::vector<std::uint8_t>& imageEncoded() const { return imageEncoded_; }
    const std::string& tempData() const { return tempData_; }
    bool update() const { return update_; }
    bool networkStatus() const { return networkStatus_; }

private:
    double localX_;
    double localY_;
    double progress_;
    std::string text_;
    std::any resultQuery_;
    bool consult_;
    std::vector<std::uint8_t> imageEncoded_;
    std::string tempData_;
    bool update_;
    bool networkStatus_;
};

} // namespace kavelin
