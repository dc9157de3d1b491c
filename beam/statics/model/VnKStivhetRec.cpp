/*
 * Builds the rotation stiffness of a span by inverting its flexibility, and keeps both matrices
 * together for undo and storage.
 */
#include "beam/statics/model/VnKStivhetRec.h"

#include "beam/statics/BeamRoot.h"
#include "beam/statics/model/VnUndoChangeMatrices.h"

IMPLEMENT_SERIAL(CVnKStivhetRec, CVnStivhetRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CVnKStivhetRec)

CVnKStivhetRec::CVnKStivhetRec() : m_flexibility(2, 2), m_stiffness(2, 2) {}
CVnKStivhetRec::~CVnKStivhetRec() = default;

void CVnKStivhetRec::KeepForUndo() { KeepMatricesForUndo(this, {&m_flexibility, &m_stiffness}, m_nKeptFor); }

BOOL CVnKStivhetRec::Build(double length, double inertia, double eModulus) {
  KeepForUndo();
  const float l = static_cast<float>(length);
  const float i = static_cast<float>(inertia);
  const float e = static_cast<float>(eModulus);
  // With L = 3 and E = I = 1, f is 1 and half is 0.5; inverting [[1, -0.5], [-0.5, 1]] gives 4/3
  // on the diagonal and 2/3 beside it.
  const float f = l / (3.0f * e * i);
  const float half = f / 2.0f;
  m_flexibility.SetSize(2, 2);
  m_flexibility(0, 0) = f;
  m_flexibility(0, 1) = -half;
  m_flexibility(1, 0) = -half;
  m_flexibility(1, 1) = f;
  m_stiffness.SetSize(2, 2);
  const int code = m_flexibility.Invert(m_stiffness);
  // The flexibility stays as just built; the caller must check the answer before using the
  // stiffness.
  if (code != CVnMatrise::kInverted) {
    if (CBeamRoot* root = GetBeamRoot(this)) root->ReportMatrixError(code);
    return FALSE;
  }
  return TRUE;
}

CVnMatrise* CVnKStivhetRec::GetStiffness() {
  KeepForUndo();
  return &m_stiffness;
}

void CVnKStivhetRec::SerializeMatrices(CArchive& ar, DWORD loadFlags) {
  m_flexibility.Serialize(ar, loadFlags);
  m_stiffness.Serialize(ar, loadFlags);
}
