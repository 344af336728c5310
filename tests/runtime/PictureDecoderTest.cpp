/*
 * Feeds PictureDecoder::announcedSize short hand-written file headers and checks the size it reads
 * from them, or that it reports none. The headers carry no pixel data, so the answer has to come
 * from the header alone.
 */
#include "runtime/PictureDecoder.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// Takes ints so that numbers and character literals can be mixed in one list; std::byte converts
// from neither implicitly.
std::vector<std::byte> bytes(std::initializer_list<int> values) {
    std::vector<std::byte> out;
    for (int v : values) out.push_back(static_cast<std::byte>(v));
    return out;
}

TEST(PictureDecoder, ReadsTheSizeThatAPngOrJpegHeaderAnnounces) {
    using Size = rt::PictureDecoder::Size;
    // PNG sizes are four-byte big-endian numbers, width first: 0x4E20 is 20000 and 0x012C is 300.
    // A JPEG segment's length includes its own two bytes, so the length of 1 in the broken case
    // cannot be right, and the frame header behind it must not be used.
    const struct {
        const char* what;
        std::vector<std::byte> header;
        std::optional<Size> size;
    } cases[] = {
        {"png", bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0x4E, 0x20, 0, 0, 0x01, 0x2C}),
         Size{20000, 300}},
        {"png without its header chunk",
         bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'D', 'A', 'T', 0, 0, 0x4E, 0x20, 0, 0, 1, 1}),
         std::nullopt},
        {"png cut short", bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}), std::nullopt},
        // Start of image, an application segment of 4 bytes, then a baseline frame header:
        // length, precision, height 0x0258, width 0x0320.
        {"jpeg", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0x02, 0x58, 0x03, 0x20}), Size{800, 600}},
        {"progressive jpeg after fill bytes", bytes({0xFF, 0xD8, 0xFF, 0xFF, 0xC2, 0, 11, 8, 0, 10, 0, 20}), Size{20, 10}},
        {"jpeg whose tables come first", bytes({0xFF, 0xD8, 0xFF, 0xC4, 0, 2, 0xFF, 0xC1, 0, 11, 8, 0, 1, 0, 2}), Size{2, 1}},
        {"jpeg without a frame", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0}), std::nullopt},
        {"jpeg with a broken segment", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 1, 0xFF, 0xC0, 0, 11, 8, 0, 1, 0, 1}), std::nullopt},
        {"gif", bytes({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}), std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = rt::PictureDecoder::announcedSize(c.header);
        // An ASSERT, because the lines below would read an empty optional if only one side had a
        // size.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (!size) continue;
        EXPECT_EQ(size->width, c.size->width);
        EXPECT_EQ(size->height, c.size->height);
    }
}

} // namespace
