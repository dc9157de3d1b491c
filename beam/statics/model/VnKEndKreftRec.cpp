#include "beam/statics/model/VnKEndKreftRec.h"

IMPLEMENT_SERIAL(CVnKEndKreftRec, CVnEndKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CVnKEndKreftRec)

CVnKEndKreftRec::CVnKEndKreftRec() : m_endForces(2, 3) {}
CVnKEndKreftRec::~CVnKEndKreftRec() = default;

void CVnKEndKreftRec::Reset() { m_endForces.SetSize(2, 3); }

void CVnKEndKreftRec::AddTerms(int kind, const CVnMatrise& terms) {
  if (kind != kEndForces) return;
  if (terms.GetRows() != 2 || terms.GetColumns() != 3) return;
  m_endForces = m_endForces.Sum(terms);
}

CVnMatrise* CVnKEndKreftRec::GetMatrix(int kind) { return kind == kEndForces ? &m_endForces : nullptr; }

void CVnKEndKreftRec::SerializeMatrices(CArchive& ar, DWORD loadFlags) {
  m_endForces.Serialize(ar, loadFlags);
}
