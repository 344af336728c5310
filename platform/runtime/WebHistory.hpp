#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

// The pages a web view has shown, and where it stands among them. A visit is entered when
// its page shows: a new one drops what lay ahead, going back or forward moves among them.
class WebHistory {
public:
    enum class Move { NEW, BACK, FORWARD, SAME };

    bool canGoBack() const { return index_ > 0; }
    bool canGoForward() const { return index_ + 1 < static_cast<int>(entries_.size()); }
    // Where a move leads from the page shown now; none when there is nothing that way.
    std::optional<std::string> target(Move move) const;
    // The page of a visit shows.
    void enter(const std::string& location, Move move);

private:
    std::vector<std::string> entries_;
    int index_ = -1;
};

} // namespace rt
