/*
 * Decodes PNG and JPEG pictures after reading their dimensions from the raw header bytes. load()
 * reads a file and hands it to decode(), which checks the byte count, the format and the announced
 * size before SDL_image gets the data. Whatever is refused on the way leaves as an IOError with
 * the picture's name.
 */
#include "runtime/PictureDecoder.hpp"

#include "runtime/Error.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace rt {

namespace {

unsigned byteAt(std::span<const std::byte> bytes, std::size_t i) { return std::to_integer<unsigned>(bytes[i]); }

// Most significant byte first: 0x01, 0x2C gives 300. Callers check beforehand that the bytes
// exist.
unsigned long bigEndian(std::span<const std::byte> bytes, std::size_t at, int count) {
    unsigned long value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | byteAt(bytes, at + static_cast<std::size_t>(i));
    return value;
}

// The signature, then the first chunk, which must be the header: length, "IHDR", width, height.
std::optional<PictureDecoder::Size> pngSize(std::span<const std::byte> bytes) {
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes.
    if (bytes.size() < 24) return std::nullopt;
    for (std::size_t i = 0; i < sizeof signature; ++i) {
        if (byteAt(bytes, i) != signature[i]) return std::nullopt;
    }
    if (bigEndian(bytes, 12, 4) != 0x49484452) return std::nullopt; // "IHDR"
    return PictureDecoder::Size{static_cast<long long>(bigEndian(bytes, 16, 4)),
                                static_cast<long long>(bigEndian(bytes, 20, 4))};
}

// The markers after the start of image, up to the first start of frame, which holds the size.
std::optional<PictureDecoder::Size> jpegSize(std::span<const std::byte> bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xFF) return std::nullopt;
        const unsigned marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const unsigned long length = bigEndian(bytes, at + 2, 2);
        // The range C0 to CF marks frame headers, except C4, C8 and CC, whose segments hold no
        // picture size.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Marker 2, length 2, precision 1, then height 2 and width 2: nine bytes, with the
            // height before the width.
            if (at + 9 > bytes.size()) return std::nullopt;
            return PictureDecoder::Size{static_cast<long long>(bigEndian(bytes, at + 7, 2)),
                                        static_cast<long long>(bigEndian(bytes, at + 5, 2))};
        }
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2) return std::nullopt;
        // The marker's two bytes are not part of the length: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

// Gives nothing for other formats and for headers cut short; it does not throw.
std::optional<PictureDecoder::Size> PictureDecoder::announcedSize(std::span<const std::byte> bytes) {
    if (auto size = pngSize(bytes)) return size;
    return jpegSize(bytes);
}

SurfacePtr PictureDecoder::load(const File& file) {
    const std::string name = file.nativePath();
    std::error_code ec;
    const std::uintmax_t bytesOnDisk = std::filesystem::file_size(file.path(), ec);
    // Checked before reading, so that an oversized file is not loaded into memory. If the size
    // cannot be had, readContents() decides whether the file exists.
    if (!ec && bytesOnDisk > MAX_FILE_BYTES) {
        throw IOError(name + " is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB");
    }
    const std::optional<std::string> content = file.readContents();
    if (!content) throw IOError("cannot read " + name + ": no such file");
    return decode(std::as_bytes(std::span(content->data(), content->size())), name);
}

SurfacePtr PictureDecoder::decode(std::span<const std::byte> bytes, const std::string& name) {
    // Checked here too, for bytes that did not come through load().
    if (bytes.size() > MAX_FILE_BYTES) throw IOError(name + " is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB");
    const std::optional<Size> size = announcedSize(bytes);
    if (!size) throw IOError(name + " is neither a PNG nor a JPEG picture");
    if (size->width <= 0 || size->height <= 0 || size->width * size->height > MAX_PIXELS) {
        throw IOError(name + " is " + std::to_string(size->width) + " by " + std::to_string(size->height) +
                      " pixels; pictures of at most " + std::to_string(MAX_PIXELS) + " pixels are decoded");
    }
    // SDL reads straight from the caller's bytes without a copy, so they must stay alive during
    // this call.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the source, also when decoding fails.
    SurfacePtr picture(source ? IMG_Load_RW(source, 1) : nullptr);
    if (!picture) throw IOError("cannot decode " + name + ": " + IMG_GetError());
    // The decoder reads the size again from the data; it must be the one that passed the cap.
    if (picture->w != size->width || picture->h != size->height) {
        throw IOError("cannot decode " + name + ": its size differs from its header's");
    }
    return picture;
}

} // namespace rt
