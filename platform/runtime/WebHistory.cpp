/*
 * Holds the visited locations in a list, with index_ at the one shown, or -1 before the first.
 * target() only looks ahead of a move; enter() carries it out.
 */
#include "runtime/WebHistory.hpp"

namespace rt {

std::optional<std::string> WebHistory::target(Move move) const {
    switch (move) {
    case Move::BACK:
        if (canGoBack()) return entries_[index_ - 1];
        break;
    case Move::FORWARD:
        if (canGoForward()) return entries_[index_ + 1];
        break;
    case Move::SAME:
        if (index_ >= 0) return entries_[index_];
        break;
    case Move::NEW:
        break;
    }
    return std::nullopt;
}

void WebHistory::enter(const std::string& location, Move move) {
    switch (move) {
    case Move::BACK:
        if (canGoBack()) --index_;
        break;
    case Move::FORWARD:
        if (canGoForward()) ++index_;
        break;
    case Move::SAME:
        if (index_ < 0) entries_.push_back(location), index_ = 0;
        break;
    case Move::NEW:
        // With A, B, C and index 1, entering D cuts C and leaves A, B, D at index 2.
        entries_.resize(index_ + 1);
        entries_.push_back(location);
        ++index_;
        break;
    }
}

} // namespace rt
