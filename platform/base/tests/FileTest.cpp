#include <gtest/gtest.h>

#include <cstdio>

#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

TEST(File, WritesReadsAndSeeksOnDisk) {
  std::string path = ::testing::TempDir() + "file_test.bin";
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
