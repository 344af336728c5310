#include "runtime/Error.hpp"
#include "runtime/File.hpp"
#include "runtime/FileReplacements.hpp"
#include "runtime/FileStream.hpp"
#include "runtime/LoadEvents.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/Headless.hpp"
#include "support/Unprivileged.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(File, WellKnownDirectoriesAreTheRuntimesRedirectedOnes) {
    testsupport::Headless app;
    // The configured folder is normalised first, so a path with dots or doubled slashes in it
    // compares equal to the one reported.
    EXPECT_EQ(rt::File::applicationDirectory().path(), std::filesystem::path(QUILL_TEST_APP_DIR).lexically_normal());
    EXPECT_EQ(rt::File::cacheDirectory().path(), app.home() / "cache");
    EXPECT_EQ(rt::File::applicationStorageDirectory().path(), app.home() / "storage");
    EXPECT_EQ(rt::File::userDirectory().path(), app.home() / "home");
    // The ".." is resolved in the text of the path, as no folder named a is created here.
    EXPECT_EQ(rt::File::cacheDirectory().resolvePath("a/../b.dat").path(), app.home() / "cache" / "b.dat");
}

TEST(File, UrlEncodesReservedCharacters) {
    // The space becomes %20 and the percent sign %25, while the slashes stay as separators.
    EXPECT_EQ(rt::File("/tmp/my scores/100%.dat").url(), "file:///tmp/my%20scores/100%25.dat");
}

TEST(FileStream, WriteCreatesFoldersAndReplacesOldContent) {
    testsupport::TempDir dir;
    const rt::File file(dir / "deep/er/out.txt");
    rt::FileStream stream;
    stream.open(file, rt::FileMode::WRITE);
    // The longer text goes first so that leftovers would show: overwriting without truncating
    // would leave "7 longer content".
    stream.writeUTFBytes("a longer content");
    stream.close();
    stream.open(file, rt::FileMode::WRITE);
    stream.writeUTFBytes("7");
    stream.close();
    EXPECT_EQ(testsupport::readFile(file.path()), "7");
    stream.open(file, rt::FileMode::APPEND);
    stream.writeUTFBytes("8");
    stream.close();
    EXPECT_EQ(testsupport::readFile(file.path()), "78");
}

TEST(FileStream, FailuresThrowNamingTheFile) {
    testsupport::TempDir dir;
    // A folder already holds the name, so opening it as a file to write fails whatever rights the
    // test runs with.
    std::filesystem::create_directories(dir / "taken");
    rt::FileStream stream;
    try {
        stream.open(rt::File(dir / "taken"), rt::FileMode::WRITE);
        ADD_FAILURE() << "opened a directory for writing";
    } catch (const rt::IOError& e) {
        EXPECT_NE(std::string(e.what()).find("taken"), std::string::npos);
    }
    // A failed open leaves the stream closed, and writing to a closed stream throws instead of
    // dropping the text.
    EXPECT_FALSE(stream.isOpen());
    EXPECT_THROW(stream.writeUTFBytes("x"), rt::IOError);
}

TEST(File, MoveToReplacesInOneStep) {
    testsupport::TempDir dir;
    const auto from = dir.write("new", "new");
    const auto to = dir.write("old", "old");
    // Without permission to replace, an existing target makes the move fail. The source must
    // survive that, because the next line moves it again.
    EXPECT_THROW(rt::File(from).moveTo(rt::File(to), false), rt::IOError);
    rt::File(from).moveTo(rt::File(to), true);
    EXPECT_EQ(testsupport::readFile(to), "new");
    EXPECT_FALSE(rt::File(from).exists());
}

namespace fs = std::filesystem;

// The names in `folder`.
std::set<std::string> namesIn(const fs::path& folder) {
    // A set, because directory iteration has no fixed order. Folders are listed along with files,
    // which the batch test below relies on.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(File, ReadContentsTellsAnAbsentFileFromOneThatCannotBeRead) {
    testsupport::TempDir dir;
    // An absent file gives no value, whereas an empty one gives an empty string, so callers can
    // tell the two apart without an exception.
    EXPECT_EQ(rt::File(dir / "absent").readContents(), std::nullopt);
    EXPECT_EQ(rt::File(dir.write("empty", "")).readContents(), "");
    // Long content must come back whole, however many pieces it is read in.
    const std::string big(100000, 'x');
    EXPECT_EQ(rt::File(dir.write("big", big)).readContents(), big);
    fs::create_directories(dir / "folder");
    EXPECT_THROW(rt::File(dir / "folder").readContents(), rt::IOError);
    const auto closed = dir.write("closed", "secret");
    fs::permissions(closed, fs::perms::none);
    // Root may read a file whatever its permission bits say, so the check means something only
    // while the process runs without those rights. The file is written and closed off before that.
    const testsupport::Unprivileged withoutRoot(dir.path());
    EXPECT_THROW(rt::File(closed).readContents(), rt::IOError);
}

TEST(File, ReplaceContentsLeavesOnlyTheNewContentAsAnOrdinaryFile) {
    testsupport::TempDir dir;
    const rt::File file(dir / "deep/er/score.dat");
    // The first call also has to create the folders deep and er. The second is shorter, so any
    // remains of the old content would be seen.
    file.replaceContents("a longer content");
    file.replaceContents("7");
    EXPECT_EQ(testsupport::readFile(file.path()), "7");
    EXPECT_EQ(namesIn(file.path().parent_path()), std::set<std::string>{"score.dat"});
    struct stat info{};
    ASSERT_EQ(stat(file.path().c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type. 0644 lets the owner write and
    // everyone read.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(File, AReplacementThatCannotBeWrittenKeepsTheOldContent) {
    testsupport::TempDir dir;
    const rt::File file(dir.write("score.dat", "805"));
    {
        // A limit of zero bytes plays the full disk, so not even the three characters of the new
        // content can be written. It is held just for this block.
        const testsupport::FileSizeLimit fullDisk(0);
        EXPECT_THROW(file.replaceContents("900"), rt::IOError);
    }
    EXPECT_EQ(testsupport::readFile(file.path()), "805");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"score.dat"});
}

// Writes `content` into a temporary beside `target` as an updater does, its flush only started.
rt::File temporaryFor(const rt::File& target, const std::string& content) {
    rt::FileStream stream;
    // Opening the temporary leaves the stream writing to it and gives back its file, which the
    // caller then adds to a batch together with the target.
    const rt::File temporary = stream.openTemporary(target);
    stream.writeUTFBytes(content);
    stream.close(rt::FileStream::Flush::START);
    return temporary;
}

TEST(FileReplacements, ReplaceEveryTargetTogetherOrNone) {
    testsupport::TempDir dir;
    // The three targets cover different cases: a.xml exists and must be restored, b.png is new and
    // must vanish again, and c.txt is the one that fails.
    const rt::File kept(dir.write("a.xml", "old a")), added(dir / "b.png"), blocked(dir / "c.txt");
    {
        // The last target is a folder, so its rename fails after the first two succeeded.
        fs::create_directories(blocked.path());
        rt::FileReplacements batch;
        batch.add(temporaryFor(kept, "new a"), kept);
        batch.add(temporaryFor(added, "new b"), added);
        batch.add(temporaryFor(blocked, "new c"), blocked);
        EXPECT_THROW(batch.commit(), rt::IOError);
        EXPECT_EQ(testsupport::readFile(kept.path()), "old a");
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a.xml", "c.txt"})) << "no temporary, copy or new file left";
    }
    // With the folder out of the way, the same two replacements go through in a new batch.
    fs::remove(blocked.path());
    rt::FileReplacements batch;
    batch.add(temporaryFor(kept, "new a"), kept);
    batch.add(temporaryFor(added, "new b"), added);
    batch.commit();
    EXPECT_EQ(testsupport::readFile(kept.path()), "new a");
    EXPECT_EQ(testsupport::readFile(added.path()), "new b");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a.xml", "b.png"}));
}

TEST(FileReplacements, ATemporaryThatCannotBeFlushedLeavesEveryTargetAsItWas) {
    testsupport::TempDir dir;
    std::vector<rt::File> targets;
    rt::FileReplacements batch;
    std::set<std::string> before;
    for (int i = 0; i < 20; ++i) {
        const std::string name = "file" + std::to_string(i);
        targets.emplace_back(dir.write(name, "old"));
        before.insert(name);
    }
    rt::File lost;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const rt::File temporary = temporaryFor(targets[i], "new");
        if (i == 13) lost = temporary;
        batch.add(temporary, targets[i]);
    }
    fs::remove(lost.path());
    try {
        batch.commit();
        ADD_FAILURE() << "the commit succeeded without one of its files";
    } catch (const rt::IOError& error) {
        EXPECT_NE(std::string(error.what()).find(lost.path().string()), std::string::npos) << error.what();
    }
    for (const rt::File& target : targets) EXPECT_EQ(testsupport::readFile(target.path()), "old");
    EXPECT_EQ(namesIn(dir.path()), before) << "no temporary left";
}

TEST(FileReplacements, ABatchNeverCommittedLeavesNoTemporary) {
    testsupport::TempDir dir;
    const rt::File target(dir.write("a.xml", "old a"));
    {
        // The batch goes out of scope without a commit, and its destruction has to remove the
        // temporary it was given.
        rt::FileReplacements batch;
        batch.add(temporaryFor(target, "new a"), target);
    }
    EXPECT_EQ(testsupport::readFile(target.path()), "old a");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"a.xml"});
}

// What an asynchronous read reports.
struct ReadRecorder {
    // The listeners refer to this recorder and to the stream by reference. The recorder must
    // therefore stay where it was built, and the stream must not dispatch after it is gone.
    explicit ReadRecorder(rt::FileStream& stream) {
        stream.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) {
            // Takes everything that is available, which is why the first test finds zero bytes
            // left afterwards.
            events.push_back("complete:" + stream.readUTFBytes(stream.bytesAvailable()));
        });
        stream.on<rt::ProgressEvent>(rt::ProgressEvent::PROGRESS, [&](rt::ProgressEvent& e) {
            events.push_back("progress:" + std::to_string(e.bytesLoaded) + "/" + std::to_string(e.bytesTotal));
        });
        stream.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) { events.push_back(e.text); });
    }
    std::vector<std::string> events;
};

TEST(FileStream, AsynchronousReadsCompleteOnALaterTurn) {
    testsupport::Headless app;
    // The length of 3 is given because the content has a zero byte in the middle; built from the
    // literal alone, the string would end after "a".
    const rt::File file(app.home().write("saved.txt", std::string("a\0b", 3)));
    rt::FileStream stream;
    ReadRecorder r(stream);
    stream.openAsync(file, rt::FileMode::READ);
    // Opening reports nothing by itself, so listeners added after the call but before the turn
    // would still hear the result.
    EXPECT_TRUE(r.events.empty());
    app.turn();
    EXPECT_EQ(r.events, (std::vector<std::string>{"progress:3/3", "complete:" + std::string("a\0b", 3)}));
    EXPECT_EQ(stream.bytesAvailable(), 0u);
}

TEST(FileStream, AsynchronousReadFailuresAndClosesReportOnlyWhatIsDue) {
    testsupport::Headless app;
    const rt::File missing(app.home() / "missing.txt");
    rt::FileStream failing;
    ReadRecorder failed(failing);
    failing.openAsync(missing, rt::FileMode::READ);
    rt::FileStream closed;
    ReadRecorder closedEvents(closed);
    closed.openAsync(rt::File(app.home().write("there.txt", "x")), rt::FileMode::READ);
    // Closing before the turn cancels the report: neither progress nor completion may arrive for a
    // stream its user has let go.
    closed.close();
    app.turn();
    // A missing file gives the error alone, with no progress event before it.
    EXPECT_EQ(failed.events, (std::vector<std::string>{"cannot read " + missing.nativePath() + ": no such file"}));
    EXPECT_TRUE(closedEvents.events.empty());
    // The asynchronous form refuses WRITE and the synchronous one refuses READ, both with the
    // general error at the call instead of an event later.
    EXPECT_THROW(closed.openAsync(missing, rt::FileMode::WRITE), rt::Error);
    EXPECT_THROW(closed.open(missing, rt::FileMode::READ), rt::Error);
}

} // namespace
