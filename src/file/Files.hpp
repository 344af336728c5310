#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The best score between runs: "bestScore.dat" in the cache directory, holding the score's
// decimal digits and nothing else.
class Files {
public:
    Files() = delete;

    static constexpr const char* FILE_NAME = "bestScore.dat";

    // Replaces the file's content with `score`, synchronously and in one atomic step, so a
    // crash or a full disk never leaves a partial score. Instances of the game sharing the file
    // save under a lock, and a score that another one stored is only replaced by a larger one.
    // A file that is there but cannot be read is never written over. A failed save keeps the
    // old file, is logged, and skips onComplete.
    static void saveScore(const std::string& score, const std::function<void()>& onComplete = {});

    // Hands the stored score to `onLoad` as a signed 32-bit number (see scoreFromText): later,
    // when the file exists; at once with 0 when it does not; never when it cannot be read.
    static void loadScore(std::function<void(std::int32_t)> onLoad);

    // Text to score as a number conversion does it: surrounding white space ignored; empty
    // text 0; anything that is not a number as a whole 0; fractions cut toward zero; values
    // outside the 32-bit range wrap.
    static std::int32_t scoreFromText(std::string_view text);
};

} // namespace game
