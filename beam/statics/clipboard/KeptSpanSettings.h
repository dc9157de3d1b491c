#pragma once
// What the engineer set for each span of a beam whose span records a paste
// of the main geometry replaces: the pasted span of a number stands for the
// span of that number, as it takes over its loads, and takes over what was
// set for it too (CStavVnElem::KeepSettings: for the timber beam the
// buckling checks and lengths, Leff/L and zg of every combination; the
// section division), and the printout's choices of that span. Noted before
// the spans go, given back afterwards to the spans that have a number the
// old beam had; a span beyond them stays as new.

#include <memory>
#include <vector>

#include "platform/base/Types.h"

class CLodviVnRec;
struct CSpanSettings;

class CKeptSpanSettings {
 public:
  // Notes the settings of every span of the beam and the printout's span
  // choices.
  explicit CKeptSpanSettings(CLodviVnRec* root);
  ~CKeptSpanSettings();
  CKeptSpanSettings(const CKeptSpanSettings&) = delete;
  CKeptSpanSettings& operator=(const CKeptSpanSettings&) = delete;

  // After the replacement: span i of the beam takes what span i had, each
  // change an edit with undo.
  void GiveBack();

 private:
  CLodviVnRec* m_pRoot;
  std::vector<std::unique_ptr<CSpanSettings>> m_spans;
  std::vector<std::vector<BOOL>> m_choices;
};
