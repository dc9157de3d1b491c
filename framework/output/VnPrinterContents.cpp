// The print player's numbered headings and table of contents: headings are
// laid out, kept for running heads, may start a new page, and are collected
// with their page numbers in a temporary file; at the stream's end the
// contents are appended to the stream as further pages.

#include <algorithm>
#include <cstdio>

#include "framework/data/VnUtilities.h"
#include "framework/output/PrintStreamFormat.h"
#include "framework/output/VnPrintFile.h"
#include "framework/output/VnPrintRecord.h"
#include "framework/output/VnPrinter.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Exceptions.h"

using namespace printstream;

namespace {

// String id of "Kan ikke åpne filen \"%s\".".
constexpr UINT kIdsCannotOpenFile = 27280;

// A number text of a top-level heading ends with its only point ("3.").
bool IsTopLevel(const std::string& number) {
  size_t dot = number.find('.');
  return dot != std::string::npos && dot + 1 == number.size();
}

// Tabs and line ends would split a line of the contents file wrongly.
std::string OneField(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

struct Entry {
  std::string number;
  std::string text;
  std::string page;
};

}  // namespace

int CVnPrinter::BeginContents() {
  CVnPrintRecord r;
  m_pReader->ReadRecordBody(opBeginContents, r);
  if (m_bContentsAppended || m_pContentsFile) return 1;
  m_strContentsTitle = r.String(0).value_or(std::string());
  m_nTitleFont = r.Int(1);
  m_nChapterFont = r.Int(2);
  m_nEntryFont = r.Int(3);
  m_nContentsColumn = r.Int(4);
  std::string path;
  auto file = std::make_unique<CFile>();
  if (!MakeTempFileName(path) || !file->Open(path, CFile::modeCreate | CFile::modeReadWrite)) {
    if (!path.empty()) std::remove(path.c_str());
    ShowFormattedError(kIdsCannotOpenFile, 0, path.c_str());
    m_bReported = true;
    return 0;
  }
  m_pContentsFile = std::move(file);
  m_strContentsPath = path;
  return 1;
}

void CVnPrinter::CloseContentsFile() {
  if (!m_pContentsFile) return;
  try {
    m_pContentsFile->Close();
  } catch (const CException&) {
  }
  m_pContentsFile.reset();
  if (!m_strContentsPath.empty()) std::remove(m_strContentsPath.c_str());
  m_strContentsPath.clear();
}

int CVnPrinter::PrintHeading() {
  std::uint64_t position = m_cursor.recordPosition;
  CVnPrintRecord r;
  m_pReader->ReadRecordBody(opNumberedHeading, r);
  std::string number = r.String(0).value_or(std::string());
  std::string text = r.String(1).value_or(std::string());
  int level = r.Int(2);
  if (number.empty() && text.empty()) {
    m_strHeading.clear();
    return 1;
  }
  std::string heading = number.empty() ? text : number + "  " + text;
  m_strHeading = Utf8ToCp1252(heading);
  if (m_nNewPageAtChapter && level == 0 && m_nHeadingResume == 0 && m_nState == stateBody) {
    // The chapter starts the next page, which begins with this record.
    m_nHeadingResume = position;
    return NewPage(true);
  }
  m_nHeadingResume = 0;
  // The entry of the contents waits in the heading's line and takes the
  // page on which the line is printed.
  if (m_pCol) m_pCol->m_contentsEntry = CVnContentsEntry{number, text};
  return PrintCell(m_strHeading, r.Int(3), r.Int(4));
}

void CVnPrinter::WriteContentsEntry(CVnTextColInfo* col) {
  CVnContentsEntry entry = std::move(*col->m_contentsEntry);
  col->m_contentsEntry.reset();
  if (!m_pContentsFile || m_bContentsAppended || m_nBlockMode != 0 || m_nState == stateMeasureHeader ||
      m_nState == stateMeasureFooter || m_nSet != CVnColPointers::setBody || m_nPageCounter <= m_nHighestPage)
    return;
  long long page = static_cast<long long>(m_nFirstPageNumber) + m_nPageCounter - 1;
  std::string line =
      OneField(entry.number) + "\t" + OneField(entry.text) + "\t" + std::to_string(page) + "\n";
  m_pContentsFile->SeekToEnd();
  m_pContentsFile->Write(line.data(), static_cast<UINT>(line.size()));
}

int CVnPrinter::BuildContents(std::uint64_t position) {
  if (!m_pPrintFile || !m_pContentsFile || !m_pPrintFile->GetFile()) return 0;
  std::vector<Entry> entries;
  try {
    std::string all(static_cast<size_t>(m_pContentsFile->GetLength()), '\0');
    m_pContentsFile->SeekToBegin();
    UINT got = all.empty() ? 0 : m_pContentsFile->Read(all.data(), static_cast<UINT>(all.size()));
    all.resize(got);
    size_t start = 0;
    while (start < all.size()) {
      size_t end = all.find('\n', start);
      if (end == std::string::npos) end = all.size();
      std::string line = all.substr(start, end - start);
      start = end + 1;
      size_t first = line.find('\t');
      size_t last = line.rfind('\t');
      if (first == std::string::npos) continue;
      entries.push_back(Entry{line.substr(0, first),
                              first < last ? line.substr(first + 1, last - first - 1) : "",
                              line.substr(last + 1)});
    }
  } catch (const CException&) {
    CloseContentsFile();
    return 0;
  }
  CloseContentsFile();
  // A report without headings gets no contents: a page with the title
  // alone would end it.
  if (entries.empty()) return 0;

  CVnPrintFile& writer = *m_pPrintFile;
  CFile& file = *writer.GetFile();
  int body = m_nPageCounter;
  try {
    file.Seek(static_cast<std::int64_t>(position), CFile::begin);
    writer.BeginRecord(opNewPage);
    // The contents pages are numbered from 1 after the prefix and "i-".
    writer.SetFirstPageNumber(static_cast<int>(std::max<long long>(1LL - body, -0x7FFFFFFFLL)));
    writer.SetPageNumberPrefix(Cp1252ToUtf8(m_strPrefix) + "i-");
    writer.SelectColumn(m_nContentsColumn);
    writer.SelectFont(m_nTitleFont);
    // The title as an unnumbered heading: it is the running heading of the
    // contents pages.
    writer.WriteNumberedHeading(m_strContentsTitle, -1, -1, 0);
    writer.WriteBlankLines(2);
    writer.ResetWidth(0);
    for (const Entry& e : entries)
      if (!e.number.empty())
        writer.MeasureText(0, IsTopLevel(e.number) ? m_nChapterFont : m_nEntryFont, e.number, 2,
                           kMeasureClear | kMeasureAverageChars);
    int tab = writer.DefineTab(kPosWidest0, kRefColumnLeftIndent, 0, 0);
    bool first = true;
    for (const Entry& e : entries) {
      bool top = IsTopLevel(e.number);
      if (!first && top) writer.WriteBlankLines(1);
      first = false;
      writer.SelectFont(top ? m_nChapterFont : m_nEntryFont);
      writer.SetAlignment(0);
      writer.WriteText(e.number);
      writer.WriteTextAtTab(e.text, tab, 0);
      writer.SelectFont(m_nEntryFont);
      writer.SetAlignment(1);
      writer.WriteText(e.page);
      writer.WriteBlankLines(1);
    }
    writer.BeginRecord(opEnd);
  } catch (const CException&) {
    // The stream ends where it ended before.
    try {
      file.Seek(static_cast<std::int64_t>(position), CFile::begin);
      const BYTE end[4] = {0, 0, 0, 0};
      file.Write(end, sizeof end);
    } catch (const CException&) {
    }
    return 0;
  }
  return 1;
}
