/*
 * Keeps small texts as Base64 files in one folder. data() encodes a text into a buffer, which
 * writeData() then stores; readData() opens the file on streamRead, whose completion or error
 * event ends the read. Whether found or not, the text goes out through reportRead().
 */
#include "framework/file/TempData.hpp"

#include "framework/crypto/iCryptoBase64.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "runtime/Error.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Trace.hpp"

namespace kavelin {

TempData::TempData() {
    streamRead.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { readComplete(); }, scope_);
    streamRead.addEventListener(
        rt::IOErrorEvent::IO_ERROR,
        [this](rt::Event&) {
            // Closed before the report, so that a listener can start the next read on the same
            // stream.
            streamRead.close();
            reportRead(std::string(NO_DATA));
        },
        scope_);
}

// The buffer is not emptied by a write, so several writeData() calls after one data() store the
// same text under each name.
void TempData::data(std::string_view utfData) { bytes = rt::ByteArray(iCryptoBase64::encode(utfData)); }

void TempData::writeData(const std::string& nameFile) {
    _file = fileNamed(nameFile);
    try {
        _file.replaceContents(bytes.bytes());
    } catch (const rt::IOError& error) {
        rt::trace("TempData: ", error.what());
        return;
    }
    KavelinEvent complete(KavelinEvent::TEMP_DATA_WRITE_COMPLETE);
    dispatchEvent(complete);
}

void TempData::readData(const std::string& nameFile) {
    _file = fileNamed(nameFile);
    if (!_file.exists()) {
        // Sent from inside the call, so the listener has to be in place before readData() is
        // called.
        reportRead(std::string(NO_DATA));
        return;
    }
    streamRead.openAsync(_file, rt::FileMode::READ);
}

rt::File TempData::fileNamed(const std::string& nameFile) const {
    return rt::File(GeneralSetup::applicationFolder() / "temp" / nameFile);
}

void TempData::readComplete() {
    // The text is decoded into a local first, because the stream is closed before listeners run.
    const std::string text = iCryptoBase64::decode(streamRead.readUTFBytes(streamRead.bytesAvailable()));
    streamRead.close();
    reportRead(text);
}

void TempData::reportRead(std::string text) {
    // The constructor takes its values by position, so the unused ones are spelled out to reach
    // tempData.
    KavelinEvent read(KavelinEvent::TEMP_DATA_READ_COMPLETE, KavelinEvent::NOT_A_NUMBER, KavelinEvent::NOT_A_NUMBER, 0,
                      "", {}, false, {}, std::move(text));
    dispatchEvent(read);
}

} // namespace kavelin
