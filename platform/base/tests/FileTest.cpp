#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

TEST(File, WritesReadsAndSeeksOnDisk) {
  const std::string path = ::testing::TempDir() + "file_test-" + std::to_string(::getpid()) + ".bin";
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write("abcdef", 6);
  }
  CFile file(path, CFile::modeRead);
  EXPECT_EQ(file.GetLength(), 6u);
  char buffer[8] = {};
  file.Seek(2, CFile::begin);
  EXPECT_EQ(file.Read(buffer, 8), 4u);
  EXPECT_STREQ(buffer, "cdef");
  EXPECT_EQ(file.Read(buffer, 8), 0u);
  file.Close();
  std::remove(path.c_str());
}

TEST(File, OpeningAMissingFileReportsItsCause) {
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(::testing::TempDir() + "no/such/file", CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_THROW(CFile(::testing::TempDir() + "missing.bin", CFile::modeRead), CFileException);
}

// Only regular files open: a named pipe with nobody at its other end, a
// folder or a device is refused at once (a pipe would otherwise block the
// open until someone writes to it), for reading and for writing alike.
TEST(File, OnlyARegularFileOpensAndNothingElseMakesTheOpenWait) {
  const std::string folder = ::testing::TempDir() + "file_kinds-" + std::to_string(::getpid());
  ::mkdir(folder.c_str(), 0700);
  const std::string pipe = folder + "/pipe.vnf";
  ::unlink(pipe.c_str());
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A folder says what it is; the others are files the program has no
  // access to.
  const std::string folderText = "Dette er en mappe, ikke en fil.";
  const std::string noAccess = "Har ikke adgang til filen.";
  struct Case {
    const char* what;
    std::string path;
    UINT mode;
    std::string message;
  };
  const Case cases[] = {
      {"pipe, read", pipe, CFile::modeRead | CFile::shareDenyWrite, noAccess},
      {"pipe, write", pipe, CFile::modeCreate | CFile::modeWrite, noAccess},
      {"pipe, read and write", pipe, CFile::modeReadWrite, noAccess},
      {"folder, read", folder, CFile::modeRead, folderText},
      {"folder, write", folder, CFile::modeCreate | CFile::modeWrite, folderText},
      {"device, read", "/dev/null", CFile::modeRead, noAccess},
      {"device, write", "/dev/null", CFile::modeWrite, noAccess},
  };
  for (const Case& c : cases) {
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(c.path, c.mode, &error)) << c.what;
    EXPECT_EQ(error.m_cause, CFileException::accessDenied) << c.what;
    EXPECT_EQ(error.m_strFileName, c.path) << c.what;
    std::string message;
    EXPECT_TRUE(error.GetErrorMessage(message));
    EXPECT_EQ(message, c.message) << c.what;
    EXPECT_FALSE(file.IsOpen()) << c.what;
  }
  struct stat st {};
  ASSERT_EQ(::stat(pipe.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left as it was";

  // A regular file reads on as usual once opened: the open's own
  // non-blocking mode is gone.
  const std::string plain = folder + "/plain.bin";
  {
    CFile file(plain, CFile::modeCreate | CFile::modeWrite);
    file.Write("xyz", 3);
  }
  CFile file(plain, CFile::modeRead);
  char buffer[4] = {};
  EXPECT_EQ(file.Read(buffer, 3), 3u);
  EXPECT_STREQ(buffer, "xyz");
  file.Close();
  ::unlink(plain.c_str());
  ::unlink(pipe.c_str());
  ::rmdir(folder.c_str());
}

TEST(MemFile, GrowsInItsStepsAndDetaches) {
  CMemFile file(1024);
  std::string data(1500, 'z');
  file.Write(data.data(), static_cast<UINT>(data.size()));
  EXPECT_EQ(file.GetLength(), 1500u);
  EXPECT_EQ(file.Data().capacity() % 1024, 0u);
  file.Seek(-10, CFile::end);
  char tail[20];
  EXPECT_EQ(file.Read(tail, 20), 10u);
  std::vector<BYTE> bytes = file.Detach();
  EXPECT_EQ(bytes.size(), 1500u);
  EXPECT_EQ(file.GetLength(), 0u);

  CSharedFile shared;
  EXPECT_EQ(shared.GetGrowBytes(), 4096u);
  shared.Write("x", 1);
  EXPECT_EQ(shared.Data().capacity(), 4096u);
}

TEST(MemFile, WritingPastTheEndFillsWithZeros) {
  CMemFile file;
  file.Seek(4, CFile::begin);
  file.Write("a", 1);
  EXPECT_EQ(file.Data(), (std::vector<BYTE>{0, 0, 0, 0, 'a'}));
  EXPECT_THROW(file.Seek(-10, CFile::begin), CFileException);
}

TEST(MemFile, WritingInSmallPiecesMovesTheBytesAFewTimesOnly) {
  // 16 MB in the pieces an archive writes (its 4 KB buffer at a time): a
  // file that grew by its step alone would move its bytes 4,000 times.
  for (UINT step : {1024u, 4096u, 64u * 1024u}) {
    SCOPED_TRACE(step);
    CMemFile file(step);
    const std::vector<BYTE> piece(4096, 0x5A);
    const BYTE* where = nullptr;
    int moves = 0;
    for (int i = 0; i < 4096; ++i) {
      file.Write(piece.data(), static_cast<UINT>(piece.size()));
      if (file.Data().data() != where) {
        where = file.Data().data();
        ++moves;
      }
    }
    EXPECT_EQ(file.GetLength(), 16u << 20);
    EXPECT_EQ(file.Data().capacity() % step, 0u);
    EXPECT_LE(moves, 20);
  }
}
