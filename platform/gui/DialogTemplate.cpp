/*
 * Parses dialog templates from resource text and finds them by id. ParseAll goes through the
 * tokenized lines, keeping track of the dialog that is open, and stops at the first malformed
 * line. AddTemplates stores parsed templates in a list shared by the whole program, and Load
 * searches that list before it parses the resource files.
 */
#include "platform/gui/DialogTemplate.h"

#include <algorithm>

#include "platform/base/Resources.h"
#include "platform/gui/impl/ResourceText.h"

namespace {

bool Fail(std::string* error, int line, const char* what) {
  if (error) *error = "line " + std::to_string(line) + ": " + what;
  return false;
}

// Converts position and size into edges: 68 30 50 14 becomes left 68, top 30, right 118, bottom
// 44. The rectangle is written only once all four numbers have been read.
bool ReadRect(const std::vector<qv::ResourceToken>& t, size_t at, CRect& rect) {
  int v[4];
  if (t.size() < at + 4) return false;
  for (int i = 0; i < 4; ++i) {
    if (!qv::ParseResourceNumber(t[at + static_cast<size_t>(i)], v[i])) return false;
  }
  rect = CRect(v[0], v[1], v[0] + v[2], v[1] + v[3]);
  return true;
}

}  // namespace

bool CDialogItemTemplate::HasStyle(std::string_view word) const {
  return std::find(m_styles.begin(), m_styles.end(), word) != m_styles.end();
}

bool CDialogTemplate::HasStyle(std::string_view word) const {
  return std::find(m_styles.begin(), m_styles.end(), word) != m_styles.end();
}

// Ids need not be unique, as several static texts can share -1; the first match in template order
// is returned. The pointer is valid only as long as m_items is not changed.
const CDialogItemTemplate* CDialogTemplate::FindItem(int nID) const {
  for (const CDialogItemTemplate& item : m_items) {
    if (item.m_nID == nID) return &item;
  }
  return nullptr;
}

// Templates are appended to the vector, and those read before an error stay in it, so callers here
// pass a local vector and drop it on failure.
bool CDialogTemplate::ParseAll(std::string_view text, std::vector<CDialogTemplate>& templates,
                               std::string* error) {
  std::vector<qv::ResourceLine> lines;
  if (!qv::TokenizeResourceText(text, lines, error)) return false;
  CDialogTemplate* current = nullptr;
  for (const qv::ResourceLine& line : lines) {
    const auto& t = line.tokens;
    const std::string& word = t[0].text;
    if (t[0].quoted) return Fail(error, line.number, "a line begins with a keyword");
    if (word == "DIALOG") {
      if (current) return Fail(error, line.number, "DIALOG inside a dialog");
      int id = 0;
      if (t.size() != 3 || !qv::ParseResourceNumber(t[1], id) || id <= 0 || !t[2].quoted)
        return Fail(error, line.number, "expected DIALOG <id> \"<caption>\"");
      templates.emplace_back();
      // This pointer into the vector would dangle if the vector grew, but a new DIALOG is refused
      // until END has cleared it.
      current = &templates.back();
      current->m_nID = static_cast<UINT>(id);
      current->m_strCaption = t[2].text;
      continue;
    }
    if (!current) return Fail(error, line.number, "outside a dialog");
    if (word == "END") {
      if (t.size() != 1) return Fail(error, line.number, "END takes nothing");
      current = nullptr;
    } else if (word == "FONT") {
      if (t.size() != 3 || !qv::ParseResourceNumber(t[1], current->m_nPointSize) || !t[2].quoted ||
          current->m_nPointSize <= 0)
        return Fail(error, line.number, "expected FONT <points> \"<face>\"");
      current->m_strFaceName = t[2].text;
    } else if (word == "RECT") {
      if (t.size() != 5 || !ReadRect(t, 1, current->m_rect))
        return Fail(error, line.number, "expected RECT x y cx cy");
    } else if (word == "STYLE") {
      for (size_t i = 1; i < t.size(); ++i) current->m_styles.push_back(t[i].text);
    } else if (word == "CONTROL") {
      CDialogItemTemplate item;
      // The keyword, class, id, text and four numbers make eight tokens, so the style words, if
      // there are any, start at index 8.
      if (t.size() < 8 || t[1].quoted || !qv::ParseResourceNumber(t[2], item.m_nID) || !t[3].quoted ||
          !ReadRect(t, 4, item.m_rect))
        return Fail(error, line.number, "expected CONTROL <class> <id> \"<text>\" x y cx cy [styles]");
      item.m_strClass = t[1].text;
      item.m_strText = t[3].text;
      for (size_t i = 8; i < t.size(); ++i) item.m_styles.push_back(t[i].text);
      current->m_items.push_back(std::move(item));
    } else {
      return Fail(error, line.number, "unknown keyword");
    }
  }
  if (current) return Fail(error, static_cast<int>(lines.size()), "dialog without END");
  return true;
}

namespace {

std::vector<CDialogTemplate>& AddedTemplates() {
  static auto* added = new std::vector<CDialogTemplate>;
  return *added;
}

}  // namespace

bool CDialogTemplate::AddTemplates(std::string_view text, std::string* error) {
  std::vector<CDialogTemplate> parsed;
  // The whole text is parsed before the shared list is touched, so malformed text changes nothing.
  // If one text holds the same id twice, the later template wins.
  if (!ParseAll(text, parsed, error)) return false;
  auto& added = AddedTemplates();
  for (CDialogTemplate& t : parsed) {
    std::erase_if(added, [&t](const CDialogTemplate& a) { return a.m_nID == t.m_nID; });
    added.push_back(std::move(t));
  }
  return true;
}

BOOL CDialogTemplate::Load(UINT nID) {
  for (const CDialogTemplate& t : AddedTemplates()) {
    if (t.m_nID == nID) {
      *this = t;
      return TRUE;
    }
  }
  for (const CResourceFile& file : GetResourceFiles("dialogs")) {
    std::vector<CDialogTemplate> all;
    // A file with a malformed line is passed over entirely, even if the wanted template stood
    // before that line, and the search goes on with the next file. When nothing is found, this
    // object keeps its previous contents.
    if (!ParseAll(file.data, all)) continue;
    for (CDialogTemplate& t : all) {
      if (t.m_nID == nID) {
        *this = std::move(t);
        return TRUE;
      }
    }
  }
  return FALSE;
}
