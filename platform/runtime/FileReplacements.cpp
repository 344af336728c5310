#include "runtime/FileReplacements.hpp"

#include "runtime/Error.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

namespace rt {
namespace {

void removeQuietly(const File& file) { ::unlink(file.path().c_str()); }

// A second name for a target's present content, beside its temporary's unique name; an empty
// location when there is no target yet.
File keepPrevious(const File& temporary, const File& target) {
    if (!target.exists()) return {};
    File previous(temporary.path().string() + ".previous");
    if (::link(target.path().c_str(), previous.path().c_str()) == 0) return previous;
    // A file system without hard links keeps a copy instead.
    std::error_code ec;
    std::filesystem::copy_file(target.path(), previous.path(), ec);
    if (ec) throw IOError("cannot keep " + target.nativePath() + " while it is replaced: " + ec.message());
    return previous;
}

// Flushes waited for one after another cost the device a cache flush each; waited for together,
// on a few threads, they share the file system's journal commits and the device's flushes.
void flushTogether(const std::vector<std::pair<File, File>>& entries) {
    constexpr std::size_t MAX_THREADS = 8;
    std::atomic<std::size_t> next = 0;
    std::mutex failureGuard;
    std::exception_ptr failure;
    const auto flushSome = [&] {
        for (std::size_t i; (i = next++) < entries.size();) {
            try {
                entries[i].first.flush();
            } catch (const IOError&) {
                const std::lock_guard lock(failureGuard);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 1; t < std::min(MAX_THREADS, entries.size()); ++t) {
            try {
                threads.emplace_back(flushSome);
            } catch (const std::system_error&) {
                break; // the threads there are do all of it
            }
        }
        flushSome();
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace

void FileReplacements::commit() {
    std::vector<File> previous;
    std::size_t replaced = 0;
    try {
        flushTogether(entries_);
        for (const auto& [temporary, target] : entries_) previous.push_back(keepPrevious(temporary, target));
        for (; replaced < entries_.size(); ++replaced) entries_[replaced].first.moveTo(entries_[replaced].second, true);
    } catch (const IOError&) {
        restore(replaced, previous);
        for (const File& kept : previous) removeQuietly(kept);
        abandon();
        throw;
    }
    std::set<std::filesystem::path> folders;
    for (const auto& entry : entries_) folders.insert(entry.second.path().parent_path());
    entries_.clear();
    for (const File& kept : previous) removeQuietly(kept);
    // The renames reach the device with their folders' entries.
    for (const auto& folder : folders) {
        try {
            File(folder.empty() ? "." : folder).flush();
        } catch (const IOError&) {
            // The new contents are in place; only their durability across a crash is uncertain.
        }
    }
}

void FileReplacements::restore(std::size_t replaced, const std::vector<File>& previous) const {
    for (std::size_t i = 0; i < replaced; ++i) {
        const File& target = entries_[i].second;
        if (i < previous.size() && !previous[i].path().empty()) {
            ::rename(previous[i].path().c_str(), target.path().c_str());
        } else {
            removeQuietly(target);
        }
    }
}

void FileReplacements::abandon() {
    for (const auto& entry : entries_) removeQuietly(entry.first);
    entries_.clear();
}

} // namespace rt
