#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/File.h"
#include "platform/base/Places.h"
#include "platform/base/TempFile.h"
#include "platform/base/tests/TempConfigHome.h"

namespace {

using AtomicFile = TempConfigHome;

size_t CountEntries(const std::string& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST_F(AtomicFile, ReplacesTheFileAndKeepsItsRights) {
  std::string path = Root() + "/settings.ini";
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "new contents"));
  EXPECT_EQ(ReadBytes(path), "new contents");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(CountEntries(Root()), 2u);  // the file and the tmp folder: no temporary file left
}

// The replaced file keeps its owner and group where the writer may give
// them: root may give any (a user only a group of its own, which the write
// keeps as well).
TEST_F(AtomicFile, TheReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner takes root";
  const std::string path = Root() + "/delt.vnf";
  WriteBytes(path, "old");
  const uid_t owner = 4321;
  const gid_t group = 5432;
  ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// A file is write-protected when its bits give no write right to the class
// the user falls in: its owner, its group, or anybody else; root, when no
// class may write it, as an editor judges a file.
TEST_F(AtomicFile, AFileIsWriteProtectedByTheBitsOfTheUsersClass) {
  const uid_t me = ::geteuid();
  const gid_t myGroup = ::getegid();
  struct Case {
    const char* what;
    bool mine;     // owned by the user (else by uid 4321)
    bool myGroup;  // of the user's group (else of gid 5432)
    mode_t mode;
    bool forUser;  // write-protected for a user other than root
    bool forRoot;
  } cases[] = {
      {"own file, r--r--r--", true, true, 0444, true, true},
      {"own file, r--rw-rw-", true, true, 0466, true, false},
      {"own file, rw-r--r--", true, true, 0644, false, false},
      {"own file, -w-------", true, true, 0200, false, false},
      {"the group's file, rw-r--r--", false, true, 0644, true, false},
      {"the group's file, r--rw-r--", false, true, 0464, false, false},
      {"another's file, rw-rw-r--", false, false, 0664, true, false},
      {"another's file, r--r--rw-", false, false, 0446, false, false},
      {"another's file, r--r--r--", false, false, 0444, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.mine && me != 0) continue;  // giving a file away takes root
    const std::string path = Root() + "/fil.vnf";
    std::filesystem::remove(path);
    WriteBytes(path, "x");
    ASSERT_EQ(::chown(path.c_str(), c.mine ? me : 4321, c.myGroup ? myGroup : 5432), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    EXPECT_EQ(IsWriteProtected(path), me == 0 ? c.forRoot : c.forUser);
  }
  EXPECT_FALSE(IsWriteProtected(Root() + "/mangler.vnf"));
}

TEST_F(AtomicFile, WritesThroughASymbolicLinkToItsTarget) {
  std::string target = Root() + "/target.ini";
  std::string link = Root() + "/link.ini";
  WriteBytes(target, "old");
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(WriteFileAtomically(link, "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
}

// A write that fails half-way (here: the file-size limit of the process is
// reached) leaves the old file as it was and no temporary file behind.
TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileIntact) {
  std::string path = Root() + "/registry.ini";
  std::string old = "[Software]\r\n\"a\"=\"1\"\r\n";
  WriteBytes(path, old);

  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = WriteFileAtomically(path, std::string(64 * 1024, 'x'));
  int error = errno;
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_FALSE(written);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(CountEntries(Root()), 2u);
}

TEST_F(AtomicFile, FailsWhenTheFolderIsMissing) {
  EXPECT_FALSE(WriteFileAtomically(Root() + "/missing/f.ini", "x"));
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(AtomicFile, ReadsAreBounded) {
  std::string path = Root() + "/f.bin";
  std::string bytes;
  EXPECT_EQ(ReadFileBounded(path, bytes), FileReadResult::missing);
  WriteBytes(path, std::string(100, 'a'));
  EXPECT_EQ(ReadFileBounded(path, bytes, 100), FileReadResult::ok);
  EXPECT_EQ(bytes.size(), 100u);
  EXPECT_EQ(ReadFileBounded(path, bytes, 99), FileReadResult::tooLarge);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(ReadFileBounded(Root(), bytes), FileReadResult::failed);
}

TEST_F(AtomicFile, StampsChangeWithEveryReplacement) {
  std::string path = Root() + "/s.ini";
  EXPECT_FALSE(GetFileStamp(path).exists);
  WriteBytes(path, "a");
  FileStamp first = GetFileStamp(path);
  EXPECT_TRUE(first.exists);
  ASSERT_TRUE(WriteFileAtomically(path, "b"));
  EXPECT_NE(GetFileStamp(path), first);
}

// What killed writes of a file left beside it (".<name>.XXXXXX") goes; what
// only looks alike, another file's, and a write still in progress stay.
TEST_F(AtomicFile, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
  const std::string path = Root() + "/bjelke.vnf";
  WriteBytes(path, "document");
  const std::vector<std::string> leftovers = {".bjelke.vnf.Ab3xYz", ".bjelke.vnf.000000"};
  const std::vector<std::string> kept = {".bjelke.vnf.Ab3xY", ".bjelke.vnf.Ab3x-z", ".bjelke.vnf.Ab3xYz7",
                                         ".annen.vnf.Ab3xYz", "bjelke.vnf.Ab3xYz",  ".bjelke.vnf.Skriv1",
                                         ".bjelke.vnfAb3xYz."};
  for (const std::string& name : leftovers) WriteBytes(Root() + "/" + name, "half");
  for (const std::string& name : kept) WriteBytes(Root() + "/" + name, "other");
  std::filesystem::create_directory(Root() + "/.bjelke.vnf.Mappe1");
  // A write in progress holds its temporary file locked.
  const int writing = ::open((Root() + "/.bjelke.vnf.Skriv1").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writing, 0);
  ASSERT_EQ(::flock(writing, LOCK_EX), 0);

  EXPECT_EQ(RemoveLeftoverTempFiles(path), 2);
  for (const std::string& name : leftovers)
    EXPECT_FALSE(std::filesystem::exists(Root() + "/" + name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(Root() + "/" + name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(Root() + "/.bjelke.vnf.Mappe1"));
  EXPECT_EQ(ReadBytes(path), "document");
  ::close(writing);
  EXPECT_EQ(RemoveLeftoverTempFiles(path), 1) << "the finished write's file is a leftover now";
}

// A writer process killed in the middle of its write: its temporary file
// stays while the process lives and goes after it was killed.
TEST_F(AtomicFile, TheTemporaryFileOfAKilledWriterIsRemovedOnlyAfterItsDeath) {
  const std::string path = Root() + "/bjelke.vnf";
  const std::string temp = Root() + "/.bjelke.vnf.Kx81Qa";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t writer = ::fork();
  if (writer == 0) {
    // As WriteFileAtomically begins: the locked temporary file, half written.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(fd, "half", 4) != 4) ::_exit(1);
    const char go = 'x';
    if (::write(ready[1], &go, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ASSERT_GT(writer, 0);
  ::close(ready[1]);
  char go = 0;
  ASSERT_EQ(::read(ready[0], &go, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(RemoveLeftoverTempFiles(path), 0);
  EXPECT_TRUE(std::filesystem::exists(temp)) << "a running write keeps its file";
  ::kill(writer, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  EXPECT_EQ(RemoveLeftoverTempFiles(path), 1);
  EXPECT_FALSE(std::filesystem::exists(temp));
}

using Places = TempConfigHome;

TEST_F(Places, SettingsLiveUnderXdgConfigHome) {
  EXPECT_EQ(GetSettingsDirectory(), Root() + "/qvint");
  EXPECT_FALSE(std::filesystem::exists(SettingsDir()));
  EXPECT_EQ(GetWindowsDirectory(), SettingsDir());
  EXPECT_TRUE(std::filesystem::is_directory(SettingsDir()));

  std::string home = Root() + "/home";
  std::optional<std::string> oldHome;
  if (const char* value = ::getenv("HOME")) oldHome = value;
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", "relative/path", 1);
  EXPECT_EQ(GetSettingsDirectory(), home + "/.config/qvint");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(GetSettingsDirectory(), home + "/.config/qvint");
  if (oldHome) {
    ::setenv("HOME", oldHome->c_str(), 1);
  } else {
    ::unsetenv("HOME");
  }
}

TEST_F(Places, BackslashesSeparateFoldersWhenFilesAreOpened) {
  EXPECT_EQ(ToNativePath("C\\prog\\\\a/b"), "C/prog//a/b");
  WriteBytes(Root() + "/sub/f.txt", "abc");
  CFile file(Root() + "\\sub\\f.txt", CFile::modeRead);
  EXPECT_EQ(file.GetLength(), 3u);
}

TEST_F(Places, TemporaryFolderAndEnvironment) {
  EXPECT_EQ(GetTempPath(), Root() + "/tmp/");
  ::setenv("TMPDIR", (Root() + "/none").c_str(), 1);
  EXPECT_EQ(GetTempPath(), "/tmp/");
  ::setenv("QVINT_TEST_VARIABLE", "", 1);
  std::string value = "stale";
  EXPECT_TRUE(GetEnvironmentVariable("QVINT_TEST_VARIABLE", value));
  EXPECT_EQ(value, "");
  ::unsetenv("QVINT_TEST_VARIABLE");
  EXPECT_FALSE(GetEnvironmentVariable("QVINT_TEST_VARIABLE", value));
  EXPECT_FALSE(GetEnvironmentVariable("A=B", value));
}

TEST_F(Places, TemporaryFilesAreNewOwnerOnlyAndCarryThePrefix) {
  std::string first, second;
  ASSERT_TRUE(CreateTempFile("~vn", first));
  ASSERT_TRUE(CreateTempFile("~vn", second));
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind(Root() + "/tmp/~vn", 0), 0u);
  struct stat st {};
  ASSERT_EQ(::stat(first.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 0);
  std::string none;
  EXPECT_FALSE(CreateTempFile("~vn", none, Root() + "/missing"));
  EXPECT_TRUE(none.empty());
}

}  // namespace
