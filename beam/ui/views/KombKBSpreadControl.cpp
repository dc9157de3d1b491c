/*
 * Offers a set of numeric factors as one tab-separated, editable drop-down list for a grid column,
 * leaving the current cell as it was.
 */
#include "beam/ui/views/KombKBSpreadControl.h"

#include <cstdio>
#include <string>

#include "framework/data/settings/VnCountrySettings.h"

IMPLEMENT_DYNCREATE(CKombKBSpreadControl, CNameColumnSpreadControl)

CKombKBSpreadControl::CKombKBSpreadControl() = default;
CKombKBSpreadControl::~CKombKBSpreadControl() = default;

void CKombKBSpreadControl::SetFactorList(int col, std::initializer_list<double> factors) {
  const std::string decimal = CVnCountrySettings::Instance().GetDecimalChar();
  std::string list;
  for (double factor : factors) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", factor);
    std::string item = text;
    // %g drops trailing zeros, so 1.0 is listed as 1, and 0.5 as 0,5 under a decimal comma.
    if (const size_t dot = item.find('.'); dot != std::string::npos) item.replace(dot, 1, decimal);
    list += (list.empty() ? "" : "\t") + item;
  }
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(-1);
  SetList(list);
  SetListEditable(TRUE);
  RestoreCurrent(saved);
}
