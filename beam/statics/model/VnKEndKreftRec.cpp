/*
 * Holds the end forces of one span in a single matrix and calls KeepForUndo ahead of each change,
 * so that undo can restore the earlier values.
 */
#include "beam/statics/model/VnKEndKreftRec.h"

#include "beam/statics/model/VnUndoChangeMatrices.h"

IMPLEMENT_SERIAL(CVnKEndKreftRec, CVnEndKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CVnKEndKreftRec)

CVnKEndKreftRec::CVnKEndKreftRec() : m_endForces(2, 3) {}
CVnKEndKreftRec::~CVnKEndKreftRec() = default;

void CVnKEndKreftRec::KeepForUndo() { KeepMatricesForUndo(this, {&m_endForces}, m_nKeptFor); }

void CVnKEndKreftRec::Reset() {
  KeepForUndo();
  m_endForces.SetSize(2, 3);
}

void CVnKEndKreftRec::AddTerms(int kind, const CVnMatrise& terms) {
  if (kind != kEndForces) return;
  // Terms of another shape are ignored before anything is kept for undo.
  if (terms.GetRows() != 2 || terms.GetColumns() != 3) return;
  KeepForUndo();
  m_endForces = m_endForces.Sum(terms);
}

CVnMatrise* CVnKEndKreftRec::GetMatrix(int kind) {
  if (kind != kEndForces) return nullptr;
  // The caller may write through the pointer.
  KeepForUndo();
  return &m_endForces;
}

void CVnKEndKreftRec::SerializeMatrices(CArchive& ar, DWORD loadFlags) {
  m_endForces.Serialize(ar, loadFlags);
}
