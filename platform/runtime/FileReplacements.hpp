#pragma once

#include "runtime/File.hpp"

#include <utility>
#include <vector>

namespace rt {

// New files written beside their targets that take the targets' places together. The writer
// starts each temporary's write-back as it closes it (FileStream::Flush::START); commit() waits
// for all of them at once before the first rename, so that the device sees one flush rather than
// one per file. When a rename fails part way, the targets already replaced get their old content
// back (kept meanwhile under a second name) and the rest keep theirs: all or nothing.
class FileReplacements {
public:
    FileReplacements() = default;
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;
    // Removes the temporaries of a batch that was never committed.
    ~FileReplacements() { abandon(); }

    void add(File temporary, File target) { entries_.emplace_back(std::move(temporary), std::move(target)); }
    // Every target replaced by its temporary; throws rt::IOError naming the file when that is not
    // possible, with every target as it was and the temporaries removed.
    void commit();
    void abandon();

private:
    void restore(std::size_t replaced, const std::vector<File>& previous) const;

    std::vector<std::pair<File, File>> entries_;
};

} // namespace rt
