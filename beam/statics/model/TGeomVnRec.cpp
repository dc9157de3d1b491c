/*
 * Holds what the cross-section records share: the column declarations, the rule that a record's
 * kind equals its class's kind, and neutral defaults for the virtual operations. The kind given to
 * the constructor becomes the column's default, and OnAttached and ValidateEdit restore it when
 * another value appears. The run record gets the last word on the column declarations.
 */
#include "beam/statics/model/TGeomVnRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/StaticsFormat.h"
#include "beam/statics/TekKjoringRec.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "platform/base/StringTable.h"

IMPLEMENT_SERIAL(CTGeomVnRec, CVnElemData, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTGeomVnRec)

CTGeomVnRec::CTGeomVnRec() : CTGeomVnRec(0) {}
CTGeomVnRec::CTGeomVnRec(int classKind) : m_nClassKind(classKind), m_nKind(classKind) {}
CTGeomVnRec::~CTGeomVnRec() = default;

void CTGeomVnRec::OnAttached(BOOL loadingOrUndoing) {
  if (m_nKind != m_nClassKind) {
    // While loading or undoing, the field is set directly instead of through an edit. Either way
    // the kind is corrected before the base class attaches the record.
    if (loadingOrUndoing)
      m_nKind = m_nClassKind;  // a stored record of the class is of its kind
    else
      SetInt(m_nClassKind, kColKind);
  }
  CVnElemData::OnAttached(loadingOrUndoing);
}

BOOL CTGeomVnRec::GetLoadFlags(DWORD& flags) {
  if (!CVnElemData::GetLoadFlags(flags)) return FALSE;
  return ApplyVersionRules(this, flags, kStandardFlagVersion);
}

BOOL CTGeomVnRec::IsColumnInFile(int column) {
  // A file of version 601 has no standard column, while one of version 602 does.
  if (column == kColStandard && IsFileOlderThan(this, kStandardFlagVersion)) return FALSE;
  return TRUE;
}

void CTGeomVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnElemData::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);
  const std::string name = LoadString(BeamStrings::kDefaultGeometryName);
  DeclareStringColumn(ex, &m_strName, kColName, CVnColInfo::kDefaultUsed, 0, name.c_str());
  DeclareIntColumn(ex, &m_nKind, kColKind, CVnColInfo::kDefaultUsed | CVnColInfo::kTypeColumn, 0, nullptr,
                   m_nClassKind, 0, 0, 0, 0);
  // The default area and inertia agree with each other: a rectangle of 300 by 600 mm gives 300 *
  // 600 = 180000 mm2 and 300 * 600^3 / 12 = 5.4e9 mm4.
  DeclareFloatColumn(ex, &m_fArea, kColArea,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.2e",
                     180000.0f, 0.0f, 0.0f, 100.0f, 1.0e8f);
  DeclareFloatColumn(ex, &m_fValue3, kColValue3, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fInertia, kColInertia,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.2e",
                     5.4e9f, 100.0f, 0.0f, 100.0f, 1.0e15f);
  DeclareFloatColumn(ex, &m_fValue5, kColValue5, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fValue6, kColValue6, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fValue7, kColValue7, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareBoolColumn(ex, &m_bStandard, kColStandard, CVnColInfo::kDefaultUsed, 0, FALSE);
  // The run record re-declares the name, the area and the inertia.
  if (CTekKjoringRec* root = GetBeamRunRecord(this)) root->DeclareSubRecordFields(ex, this, kRecordType);
}

BOOL CTGeomVnRec::ValidateEdit(void*, DWORD flags, CObject*, int column) {
  // A record made for a kind that its class does not have keeps its class's
  // kind (the generic beam makes generic sections for every kind).
  if (column == kColKind && (flags & VNCF_REACT) && m_nKind != m_nClassKind) SetInt(m_nClassKind, kColKind);
  // The result is ignored, so an override of OnEdited can follow an edit but cannot refuse it.
  OnEdited(0);
  return TRUE;
}

// A derived class must read exactly the bytes it writes. Records follow one another in the list's
// stream without separators, so a mismatch would shift every later one.
void CTGeomVnRec::WriteClip(CArchive&) {}
void CTGeomVnRec::ReadClip(CArchive&) {}
float CTGeomVnRec::GetHeight() { return 0.0f; }
BOOL CTGeomVnRec::IsSuitable(int) { return TRUE; }
BOOL CTGeomVnRec::OnEdited(int) { return TRUE; }
void CTGeomVnRec::Print(CZebPrintFile*) {}
void CTGeomVnRec::OnKindHook1(int) {}
void CTGeomVnRec::OnKindHook2(int) {}
void CTGeomVnRec::DrawSection(CVnDrawing*, float, float, float, float) {}
UINT CTGeomVnRec::CheckData() { return 0; }
BOOL CTGeomVnRec::IsStandard() { return m_bStandard; }

void CTGeomVnRec::SetStandard(BOOL standard) {
  // The react flag lets ValidateEdit see the change, which is how the generic section clears the
  // flag on the others. Assigning m_bStandard directly would skip that step.
  EditIntOrBool(standard ? TRUE : FALSE, VNCF_REACT, nullptr, kColStandard);
}
