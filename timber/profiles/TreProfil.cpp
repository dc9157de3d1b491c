/*
 * Gives timber profiles their table-line reading and writing and the neutral defaults that the
 * kinds override. ParseAsciiValues tries new dimensions on the record itself, asks the virtual
 * HasValidDimensions, and only then stores them and calls ComputeConstants. FormatAsciiLine is the
 * opposite direction, and GetStrongAxis works for each kind through its GetMomentOfInertia.
 */
#include "timber/profiles/TreProfil.h"

#include <cstdio>
#include <vector>

#include "platform/base/Cp1252.h"
#include "platform/base/StringTable.h"
#include "timber/library/ProLibAsciiLine.h"

IMPLEMENT_SERIAL(CTreProfil, CProLibProfil, VERSIONABLE_SCHEMA | 510)

CTreProfil::CTreProfil() = default;
CTreProfil::~CTreProfil() = default;

DWORD CTreProfil::GetViewCalcFlags(CVnChangeView*) { return TRUE; }

// Splits at ";", so "0.2;0.1" puts 0.2 in column 3 and 0.1 in column 4. A trailing ";" yields one
// more, empty piece, which counts as 0.0, and an empty text yields a single 0.0. Columns beyond
// the last piece keep their values.
BOOL CTreProfil::ParseAsciiValues(const std::string& valueText) {
  // The pieces, the last one running to the end of the text.
  std::vector<float> values;
  size_t start = 0;
  for (;;) {
    const size_t end = valueText.find(';', start);
    const std::string piece =
        valueText.substr(start, end == std::string::npos ? std::string::npos : end - start);
    float value = 0.0f;
    if (std::sscanf(piece.c_str(), "%f", &value) != 1) value = 0.0f;
    values.push_back(value);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const int count = GetValueColumnCount();
  // Tried on the record's own values first: a line that would leave no
  // section behind is refused whole.
  std::vector<float> previous;
  // The size of this list also fixes how many pieces are used: with a value column count of 5,
  // only two are taken and a third is dropped.
  for (size_t k = 0; k < values.size() && 3 + static_cast<int>(k) < count; ++k)
    previous.push_back(GetFloat(3 + static_cast<int>(k)));
  // With undoable FALSE the value goes straight to the member's address, bypassing SetFloat, so a
  // trial leaves no trace through the setter. A column without an address is skipped.
  auto store = [this](const std::vector<float>& list, BOOL undoable) {
    for (size_t k = 0; k < list.size(); ++k) {
      const int column = 3 + static_cast<int>(k);
      if (undoable) {
        SetFloat(list[k], column);
      } else if (float* member = static_cast<float*>(GetColumnAddress(column))) {
        *member = list[k];
      }
    }
  };
  std::vector<float> taken(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(previous.size()));
  store(taken, FALSE);
  const BOOL valid = HasValidDimensions();
  // The old values go back even when the trial succeeded, so that the SetFloat calls below start
  // from the real previous state.
  store(previous, FALSE);
  if (!valid) return FALSE;
  store(taken, TRUE);
  ComputeConstants();
  return TRUE;
}

void CTreProfil::ComputeConstants() {}
float CTreProfil::GetRadiusOfGyration(int) { return 0.0f; }
float CTreProfil::GetSectionModulus(int) { return 0.0f; }
float CTreProfil::GetMomentOfInertia(int) { return 0.0f; }
float CTreProfil::GetArea() { return 0.0f; }
float CTreProfil::GetHeight() { return 0.0f; }
float CTreProfil::GetWidth() { return 0.0f; }
BOOL CTreProfil::ComputeStresses(CVnRecord*, CVnRecord*) { return FALSE; }
float CTreProfil::GetCombinedStressY(CVnRecord*) { return 0.0f; }
float CTreProfil::GetCombinedStressZ(CVnRecord*) { return 0.0f; }

BOOL CTreProfil::GetLateralBucklingFactor(CTreMaterVnRec*, float, float& slenderness, float& factor) {
  slenderness = 0.0f;
  factor = 1.0f;
  return FALSE;
}

// Equal moments give FALSE, which includes the defaults here, where both are 0.0.
BOOL CTreProfil::GetStrongAxis(int& axis) {
  const float iy = GetMomentOfInertia(kAxisY);
  const float iz = GetMomentOfInertia(kAxisZ);
  if (iz < iy) {
    axis = kAxisY;
    return TRUE;
  }
  if (iz > iy) {
    axis = kAxisZ;
    return TRUE;
  }
  return FALSE;
}

BOOL CTreProfil::HasValidDimensions() { return TRUE; }

std::string CTreProfil::FormatAsciiLine() {
  // A name of at most 12 characters is followed by two tabs, a longer one by
  // one.
  const UINT fieldsId = Utf8Length(m_strName) <= 12 ? 22305 : 22306;
  std::string line = CProLibAsciiLine::Printf(
      LoadString(fieldsId), {GetTablePath(), m_nNumber, m_strName, m_strSecondName, "", "", 0});
  const std::string valueFormat = LoadString(22307);
  const int count = GetColumnCount();
  // This runs to GetColumnCount, while parsing stops at GetValueColumnCount, so a line can carry
  // more columns than are read back.
  for (int column = 3; column < count; ++column) {
    const std::string text = CProLibAsciiLine::FormatNumber(GetFloat(column), GetColumnFormat(column));
    line += CProLibAsciiLine::Printf(valueFormat, {text});
  }
  while (!line.empty() && line.back() == ';') line.pop_back();
  return line;
}
