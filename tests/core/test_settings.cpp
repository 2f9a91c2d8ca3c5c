// The settings file: what stands in its place and whether it may be opened,
// the folders made for it, and the values kept in it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "core/posixfile.h"
#include "core/settings.h"

namespace zumeko {
namespace {

namespace fs = std::filesystem;

// Exercises the settings file on a real file system: the fixture gives each test a folder of its
// own with the file's parent already made, and removes it afterwards. The tests put links, pipes,
// sockets and oversized files in the file's place, then compare what the check, the reader and the
// replacer report and leave on disk. The last two tests need no files: they turn values into kept
// text and back, and feed in text that must be refused or fall back to a default.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The running test's name becomes part of the folder's name, so tests of this fixture do
        // not meet in one folder. Whatever an interrupted earlier run left there is cleared first,
        // since several tests depend on the file not existing at the start.
        FDir = fs::path(testing::TempDir()) /
               ("settings-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(FDir);
        fs::create_directories(FDir / "zumeko");
    }
    void TearDown() override {
        // Gives back the permissions a test may have taken from the file. Most tests leave no such
        // file, so the error goes into FIgnored instead of being thrown, and nofollow keeps the
        // call from changing the target of a link.
        fs::permissions(FDir / "zumeko" / "zumeko.conf", fs::perms::owner_all,
                        fs::perm_options::add | fs::perm_options::nofollow, FIgnored);
        fs::remove_all(FDir);
    }
    // Depends on FDir, so it is meaningful from SetUp on. It only builds the path; each test
    // decides what stands there.
    fs::path File() const { return FDir / "zumeko" / "zumeko.conf"; }

    fs::path FDir;
    std::error_code FIgnored;
};

// A unix socket bound at `path`; the socket stays open while the object lives.
class BoundSocket {
public:
    explicit BoundSocket(const fs::path &path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        // The address starts as zeros and at most size - 1 bytes are copied, so the path in it
        // stays terminated even when it had to be cut.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // The tests run from left to right, so bind is not reached with a failed descriptor or a
        // cut path. On Linux sun_path holds 108 bytes: a path of 107 fits, while one of 108 loses
        // its last byte in the copy and fails the size test here, instead of being bound under a
        // wrong name.
        ok_ = fd_.ok() && path.string().size() < sizeof address.sun_path &&
              ::bind(fd_.get(), reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    bool ok() const { return ok_; }

private:
    posix::Fd fd_;
    bool ok_ = false;
};

TEST_F(SettingsFileTest, RefusesWhatIsNotItsOwnRegularFile) {
    const fs::path elsewhere = FDir / "elsewhere";
    fs::create_directories(elsewhere);
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before any case runs. The end of the test compares them again.
    std::ofstream(elsewhere / "zumeko.conf") << "[fortune]\nspeed=fast\n";
    const struct Case {
        const char *name;
        // A plain function pointer: the lambdas below capture nothing and get both paths as
        // arguments.
        void (*make)(const fs::path &file, const fs::path &elsewhere);
        SettingsFault fault;
        const char *refused;  // "" the file, else what is refused beside it
    } cases[] = {
        {"nothing yet", [](const fs::path &, const fs::path &) {}, SettingsFault::None, ""},
        {"a regular file",
         [](const fs::path &file, const fs::path &) { std::ofstream(file) << "[game]\n"; },
         SettingsFault::None, ""},
        {"a link to a settings file elsewhere",
         [](const fs::path &file, const fs::path &other) {
             // The target is a good settings file, so a check that followed the link would find
             // nothing wrong. The expected fault is about the link itself.
             fs::create_symlink(other / "zumeko.conf", file);
         },
         SettingsFault::Link, ""},
        {"a dangling link",
         [](const fs::path &file, const fs::path &other) {
             fs::create_symlink(other / "nothing", file);
         },
         SettingsFault::Link, ""},
        {"a link to a device",
         [](const fs::path &file, const fs::path &) { fs::create_symlink("/dev/zero", file); },
         SettingsFault::Link, ""},
        {"a FIFO", [](const fs::path &file, const fs::path &) { ::mkfifo(file.c_str(), 0600); },
         SettingsFault::Pipe, ""},
        {"a folder", [](const fs::path &file, const fs::path &) { fs::create_directory(file); },
         SettingsFault::Folder, ""},
        {"its folder a link",
         [](const fs::path &file, const fs::path &other) {
             // The folder has to go first, because a link cannot be created under a name already
             // taken. The settings file then exists when reached through the link, yet the fault
             // expected is on the folder.
             fs::remove_all(file.parent_path());
             fs::create_directory_symlink(other, file.parent_path());
         },
         SettingsFault::Link, "folder"},
        {"a file in its folder's place",
         [](const fs::path &file, const fs::path &) {
             fs::remove_all(file.parent_path());
             std::ofstream(file.parent_path()) << "x";
         },
         SettingsFault::NotAFolder, "folder"},
        // No lock is ever taken beside the file, so nothing there is opened.
        {"a FIFO where a lock would be",
         [](const fs::path &file, const fs::path &) {
             std::ofstream(file) << "[game]\n";
             ::mkfifo((fs::path(file) += ".lock").c_str(), 0600);
         },
         SettingsFault::None, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since some cases put a link or a plain file where the folder
        // was. Removing a link takes away the link and not its target, so `elsewhere` survives the
        // whole table.
        fs::remove_all(FDir / "zumeko");
        fs::create_directories(FDir / "zumeko");
        c.make(File(), elsewhere);
        const SettingsFileCheck check = CheckSettingsFile(File());
        EXPECT_EQ(check.fault, c.fault);
        if (c.fault != SettingsFault::None) {
            // As a string_view the comparison below is by content; two char pointers would be
            // compared by address.
            const std::string_view refused = c.refused;
            // `where` must name the thing that was refused: the folder when that is the link or
            // the plain file, otherwise the settings file.
            EXPECT_EQ(check.where, refused == "folder" ? File().parent_path() : File());
        }
        fs::remove_all(FDir / "zumeko");
    }
    // Looking opened nothing and changed nothing.
    std::ifstream kept(elsewhere / "zumeko.conf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "[fortune]\nspeed=fast\n");
}

TEST_F(SettingsFileTest, RefusesASocket) {
    // The name is bound before the check, and the object lives to the end of the test, so the
    // check meets a socket that is still open.
    const BoundSocket socket(File());
    if (!socket.ok())
        GTEST_SKIP() << "the temporary folder's path is too long for a socket";
    EXPECT_EQ(CheckSettingsFile(File()).fault, SettingsFault::Socket);
}

TEST_F(SettingsFileTest, RefusesAFileOverItsBound) {
    // The bound is inclusive: the first size is accepted and one byte more is refused. The last,
    // 64 << 30, is 64 GiB, made by setting the length without writing data.
    for (const std::uint64_t size :
         {kMaxSettingsBytes, kMaxSettingsBytes + 1, std::uint64_t(64) << 30}) {
        SCOPED_TRACE(size);
        const posix::Fd fd(::open(File().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        ASSERT_TRUE(fd.ok());
        ASSERT_EQ(::ftruncate(fd.get(), off_t(size)), 0);  // sparse
        const SettingsFileCheck check = CheckSettingsFile(File());
        if (size <= kMaxSettingsBytes) {
            EXPECT_EQ(check.fault, SettingsFault::None);
        } else {
            EXPECT_EQ(check.fault, SettingsFault::TooLarge);
            // The reported size is the whole length of the file, not a figure capped at the bound.
            EXPECT_EQ(check.size, size);
        }
    }
}

TEST_F(SettingsFileTest, RefusesAFileItCannotRead) {
    // Root may open a file whatever its mode, so the refusal expected below would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    std::ofstream(File()) << "[game]\n";
    fs::permissions(File(), fs::perms::none);
    const SettingsFileCheck check = CheckSettingsFile(File());
    // The file is regular and small, so nothing but the missing permission can cause the fault,
    // and the system's reason comes with it.
    EXPECT_EQ(check.fault, SettingsFault::Unreachable);
    EXPECT_EQ(check.error, std::errc::permission_denied);
}

TEST_F(SettingsFileTest, ReadsTheCheckedFileThroughOneDescriptor) {
    // No file yet is no fault.
    SettingsFileBytes read = ReadSettingsFile(File());
    EXPECT_EQ(read.check.fault, SettingsFault::None);
    // An absent file and an empty one both carry no fault; `exists` is what tells them apart.
    EXPECT_FALSE(read.exists);
    std::ofstream(File()) << "[game]\ndifficulty=hard\n";
    read = ReadSettingsFile(File());
    EXPECT_EQ(read.check.fault, SettingsFault::None);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read.bytes, "[game]\ndifficulty=hard\n");
    // What the check refuses is not read.
    fs::remove(File());
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    // A blocking open of a pipe for reading waits for a writer, and there is none here, so such an
    // open would hang the test.
    read = ReadSettingsFile(File());
    EXPECT_EQ(read.check.fault, SettingsFault::Pipe);
    // False although a pipe stands there: `exists` speaks of a file that was read, so a caller has
    // to look at the fault before taking it for a missing file.
    EXPECT_FALSE(read.exists);
    EXPECT_TRUE(read.bytes.empty());
}

// Whatever stands in the file's place when it is written is replaced: a link
// put there after the check leads nothing elsewhere.
TEST_F(SettingsFileTest, ReplacesWhatStandsInTheFilesPlaceWithoutFollowingIt) {
    const fs::path elsewhere = FDir / "elsewhere.conf";
    std::ofstream(elsewhere) << "theirs";
    const std::pair<const char *, std::function<void()>> places[] = {
        {"nothing", [] {}},
        {"a file", [this] { std::ofstream(File()) << "[game]\ndifficulty=easy\n"; }},
        {"a link", [&] { fs::create_symlink(elsewhere, File()); }},
        {"a dangling link", [this] { fs::create_symlink(FDir / "made.conf", File()); }},
    };
    for (const auto &[place, make] : places) {
        SCOPED_TRACE(place);
        // Removes a link and not its target, and does no harm on the first pass, when there is
        // nothing to remove.
        fs::remove(File());
        make();
        // The result is false on success, so it reads as an error and not as a confirmation.
        EXPECT_FALSE(ReplaceSettingsFile(File(), "[game]\ndifficulty=hard\n"));
        // symlink_status looks at the name itself. A link still in place would otherwise pass for
        // the regular file it leads to.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
        EXPECT_EQ(ReadSettingsFile(File()).bytes, "[game]\ndifficulty=hard\n");
        // Owner read and write is expected in every case, including the one where an existing file
        // with its own mode was replaced.
        EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // Writing through the dangling link would have created its target, which is what this
        // looks for.
        EXPECT_FALSE(fs::exists(FDir / "made.conf"));
        // Only the file itself: nothing half-written is left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(FDir / "zumeko"), fs::directory_iterator()),
                  1);
    }
    std::ifstream theirs(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), {}), "theirs");
}

TEST_F(SettingsFileTest, WritesNothingThroughAFolderLink) {
    const fs::path other = FDir / "other";
    fs::create_directories(other);
    fs::remove_all(FDir / "zumeko");
    fs::create_directory_symlink(other, FDir / "zumeko");
    // True stands for an error: a link in the folder's place stops the write. The empty target
    // below shows that no temporary file was left there either.
    EXPECT_TRUE(ReplaceSettingsFile(File(), "[game]\n"));
    EXPECT_EQ(ReadSettingsFile(File()).check.fault, SettingsFault::Link);
    EXPECT_TRUE(fs::is_empty(other));
}

TEST_F(SettingsFileTest, MakesTheMissingFoldersPrivate) {
    // A known umask makes the modes below independent of the environment. With 022 a folder made
    // with default rights would be 0755, so 0700 can come only from the maker's choice. The umask
    // belongs to the whole process and is put back right after the calls.
    const mode_t before = ::umask(022);
    // Mode 0750 differs from the 0700 given to new folders, so a change to this existing one would
    // show below.
    fs::permissions(FDir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const fs::path deep = FDir / "config" / "zumeko";
    EXPECT_FALSE(MakePrivateFolders(deep));
    EXPECT_FALSE(MakePrivateFolders(deep));  // already there
    ::umask(before);
    for (const fs::path &made : {FDir / "config", deep}) {
        SCOPED_TRACE(made);
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    }
    // A folder that was there keeps its mode.
    EXPECT_EQ(fs::status(FDir).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // A file in the way is an error, not a folder made elsewhere.
    std::ofstream(FDir / "file") << "x";
    // The parent of the wanted folder is a regular file, which the system reports as not a
    // directory.
    EXPECT_EQ(MakePrivateFolders(FDir / "file" / "zumeko"), std::errc::not_a_directory);
}

TEST(KeptValues, ReadBackOnlyTheirOwnKeywords) {
    for (const FortuneSpeed speed : {FortuneSpeed::Slow, FortuneSpeed::Medium, FortuneSpeed::Fast})
        EXPECT_EQ(ParseFortuneSpeed(FortuneSpeedKeyword(speed)), speed);
    // The result is an optional within an optional: the outer one says the keyword was understood,
    // the inner one names a band. For "any" the outer is set and the inner is empty.
    EXPECT_EQ(ParseKeptDifficulty("any"), std::make_optional(std::optional<Band>()));
    for (const Band band : kBands)
        EXPECT_EQ(ParseKeptDifficulty(BandKeyword(band)), std::optional<Band>(band));
    // Near misses by letter case, a trailing blank, a line end or a number: the keyword has to
    // match exactly.
    for (const std::string_view other : {"", "Fast", "fast ", "2", "ANY", "any\n", "extreme"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(ParseFortuneSpeed(other));
        // Tests the outer optional. "any" would pass as true here in spite of its empty inner
        // value, so false means the text was not understood.
        EXPECT_FALSE(ParseKeptDifficulty(other));
    }
}

TEST(KeptValues, RulesReadBackAsKeptAndEachOnItsOwn) {
    // Besides the defaults, the targets 1 and kMaxTarget take both ends of the range through the
    // round trip.
    for (const Rules rules : {Rules{}, Rules{FaceValues::ElevenToThirteen, 1, false},
                              Rules{FaceValues::Ten, kMaxTarget, true}}) {
        const KeptRules kept = KeepRules(rules);
        EXPECT_EQ(ReadKeptRules(kept.faces, kept.target, kept.power), rules);
    }
    // Each field that cannot be read takes its own default and leaves the others alone: "11-13"
    // with "junk" keeps the faces and falls back to target 24. Targets 0, 101 and -24 are refused,
    // as are a trailing blank and twenty nines, which do not fit in 64 bits.
    const struct {
        std::string_view faces, target, power;
        Rules rules;
    } cases[] = {
        {"", "", "", Rules{}},
        {"11-13", "junk", "", Rules{FaceValues::ElevenToThirteen, 24, true}},
        {"13", "36", "off", Rules{FaceValues::Ten, 36, false}},
        {"", "0", "no", Rules{}},
        {"", "101", "", Rules{}},
        {"", "-24", "", Rules{}},
        {"", "24 ", "", Rules{}},
        {"", "99999999999999999999", "", Rules{}},
    };
    for (const auto &c : cases) {
        // The bars keep empty fields visible: the fourth case shows as "|0|no".
        SCOPED_TRACE(std::string(c.faces) + "|" + std::string(c.target) + "|" +
                     std::string(c.power));
        EXPECT_EQ(ReadKeptRules(c.faces, c.target, c.power), c.rules);
    }
}

}  // namespace
}  // namespace zumeko
