/*
 * Turns the record tree under a run record into lines of space-separated tokens and compares two
 * such texts token by token. DumpBeamResults walks geometries, spans and nodes through the
 * recursive DumpRecord; SameResults splits the text again at the same separators, so a token must
 * not contain a space. MatchesResultFixture hands a stored dump and a new one to SameResults, or
 * stores the new one. DocumentImage stands apart and serves byte comparison of the stored
 * document.
 */
#include "beam/statics/tests/ResultDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/model/VnStivhetRec.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/tests/DocumentFileBytes.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

namespace {

std::string Number(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

// A target as its list id in its owner and its index there.
std::string Place(CVnRecord* target) {
  // A pointer is written as a place, since an address could differ from run to run. The third
  // record of list 134 gives "134#2", no target gives "-", and a target without a list or owning
  // record gives "?".
  if (!target) return "-";
  CVnRecordList* list = target->GetOwnerList();
  CVnRecord* owner = list ? list->GetOwnerRecord() : nullptr;
  if (!list || !owner) return "?";
  return std::to_string(owner->GetChildListId(list)) + "#" + std::to_string(list->IndexOf(target));
}

std::string Text(const std::string& value) {
  std::string text = "\"";
  // A space inside a value would split it into two tokens in SameResults, so "Q 1" is written
  // "Q~1" in its quotes.
  for (char c : value) text += c == ' ' ? '~' : c;
  return text + "\"";
}

void DumpMatrix(std::ostream& out, const char* name, const CVnMatrise* matrix) {
  // A missing matrix adds no token, so one present in just one of two dumps shows as a different
  // token count.
  if (!matrix) return;
  out << ' ' << name << ' ' << matrix->GetRows() << 'x' << matrix->GetColumns();
  for (int r = 0; r < matrix->GetRows(); ++r)
    for (int c = 0; c < matrix->GetColumns(); ++c) out << ' ' << Number((*matrix)(r, c), 10);
}

// One line per record: its list id and index in its owner (the lines
// follow the tree depth first, so the place is clear from the order), its
// class ("=" when it is that of the line before), then its columns in the
// order of their ids.
void DumpRecord(std::ostream& out, CVnRecord* record, const std::string& place, const char*& lastClass) {
  const char* name = record->GetRuntimeClass()->m_lpszClassName;
  // lastClass is shared by the whole walk, through children and from list to list, so "=" refers
  // to the line printed just before, which may be the parent's.
  out << place << ' ' << (lastClass && std::string(lastClass) == name ? "=" : name);
  lastClass = name;
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  std::vector<WORD> columns;
  for (const auto& entry : info->GetColumns()) columns.push_back(entry.first);
  // Sorted here so that the token order does not depend on how the record info keeps its columns.
  std::sort(columns.begin(), columns.end());
  for (WORD column : columns) {
    const CVnColInfo* col = info->FindColumn(column);
    out << ' ';
    switch (col->GetType()) {
      case CVnColInfo::kFloat:
        out << Number(record->GetFloat(column), 8);
        break;
      case CVnColInfo::kDouble:
        out << Number(record->GetDouble(column), 10);
        break;
      case CVnColInfo::kString:
        out << Text(record->GetString(column));
        break;
      case CVnColInfo::kPointer:
        out << Place(record->GetPointer(column));
        break;
      case CVnColInfo::kTime:
        // The time itself is left out, so runs at different moments still match; the token keeps
        // the column's position in the line.
        out << "t";
        break;
      case CVnColInfo::kByte:
        out << static_cast<int>(record->GetByte(column));
        break;
      default:
        out << record->GetInt(column);
        break;
    }
  }
  if (auto* ends = RecordOfKind<CVnEndKreftRec>(record))
    DumpMatrix(out, "ends", ends->GetMatrix(CVnEndKreftRec::kEndForces));
  if (auto* stiffness = RecordOfKind<CVnStivhetRec>(record)) DumpMatrix(out, "k", stiffness->GetStiffness());
  out << '\n';
  if (const auto* lists = record->GetChildLists()) {
    for (CVnRecordList* list : *lists) {
      const std::string prefix = std::to_string(record->GetChildListId(list)) + "#";
      int index = 0;
      for (POSITION p = list->GetHeadPosition(); p; ++index)
        DumpRecord(out, list->GetNext(p), prefix + std::to_string(index), lastClass);
    }
  }
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  // getline gives no part after a final separator, so the newline ending a dump adds no empty
  // line.
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// The number a token is, when it is one.
bool ParseNumber(const std::string& token, double& value) {
  if (token.empty()) return false;
  char* end = nullptr;
  value = std::strtod(token.c_str(), &end);
  // The whole token has to be used up: "1.5e3" is a number, but "134#2" stops at '#' and "-"
  // converts nothing, so places are compared as text.
  return end && *end == '\0';
}

bool Close(double a, double b, double tolerance) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  // Equal infinities need this line, as their difference is NaN and would fail the comparison
  // below.
  if (a == b) return true;
  // At 1e-6, 1000000 and 1000001 are close (1 <= 1.000001), but 0 and 1e-12 are not, because the
  // bound shrinks with the larger value.
  return std::fabs(a - b) <= tolerance * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

std::string DumpBeamResults(CLodviVnRec* root) {
  std::ostringstream out;
  if (!root) return out.str();
  const std::pair<int, CVnRecordList*> lists[] = {{CLodviVnRec::kGeometries, root->GetGeometries()},
                                                  {CLodviVnRec::kSpans, root->GetBars()},
                                                  {CLodviVnRec::kNodes, root->GetNodes()}};
  const char* lastClass = nullptr;
  for (const auto& [id, list] : lists) {
    int index = 0;
    for (POSITION p = list ? list->GetHeadPosition() : nullptr; p; ++index)
      DumpRecord(out, list->GetNext(p), std::to_string(id) + "#" + std::to_string(index), lastClass);
  }
  for (int id : {CLodviVnRec::kWorkLoadCases, CLodviVnRec::kWorkCombinations}) {
    CVnRecordList* list = root->GetChildList(id);
    // A missing list reads -1, apart from an empty one's 0. The token "count=0" is not a plain
    // number, so the tolerance does not apply to it.
    out << "list " << id << " count=" << (list ? list->GetRecordCount() : -1) << '\n';
  }
  return out.str();
}

std::vector<unsigned char> DocumentImage(CZebDocument& document) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  SetArchiveDocument(ar, &document);
  document.Serialize(ar);
  // The archive buffers what it writes, so it is closed before the bytes are taken from the file.
  ar.Close();
  const std::vector<BYTE> bytes = file.Data();
  return WithoutSaveStamp(std::vector<unsigned char>(bytes.begin(), bytes.end()), document);
}

::testing::AssertionResult SameResults(const std::string& expected, const std::string& actual,
                                       double tolerance) {
  const std::vector<std::string> want = Split(expected, '\n');
  const std::vector<std::string> got = Split(actual, '\n');
  if (want.size() != got.size())
    return ::testing::AssertionFailure() << got.size() << " lines of results, " << want.size() << " expected";
  int differences = 0;
  std::ostringstream report;
  for (size_t line = 0; line < want.size(); ++line) {
    const std::vector<std::string> a = Split(want[line], ' ');
    const std::vector<std::string> b = Split(got[line], ' ');
    bool same = a.size() == b.size();
    for (size_t i = 0; same && i < a.size(); ++i) {
      double x = 0.0;
      double y = 0.0;
      if (a[i] == b[i]) continue;
      same = ParseNumber(a[i], x) && ParseNumber(b[i], y) && Close(x, y, tolerance);
    }
    // Each differing line is counted, but only the first five are quoted in the message.
    if (!same && ++differences <= 5)
      report << "\n  expected: " << want[line] << "\n  actual:   " << got[line];
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differences << " of " << want.size() << " records differ" << report.str();
}

::testing::AssertionResult MatchesResultFixture(const std::string& dump, const std::string& folder,
                                                const std::string& name, double tolerance) {
  const std::string path = folder + "/" + name + ".txt";
  // The variable's value is not looked at, and in this mode nothing is compared.
  if (std::getenv("QV_WRITE_RESULT_FIXTURES")) {
    // Binary mode keeps a line feed as one byte on every platform, where text mode on Windows
    // would write two.
    std::ofstream out(path, std::ios::binary);
    out << dump;
    return out ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "cannot write " << path;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no fixture " << path;
  std::ostringstream expected;
  expected << in.rdbuf();
  return SameResults(expected.str(), dump, tolerance);
}
