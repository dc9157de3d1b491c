/*
 * Keeps one column or wall under the beam as a record and turns its dimensions into a moment of
 * inertia and a rotational stiffness. An edit of the type or a dimension reaches ValidateEdit,
 * which has ComputeInertia store a new inertia and then fits the type to the kind of beam.
 * GetSpringStiffness works from the stored inertia, so typed and computed values count alike.
 * Copying and printing go through a CSoylOpplVnInfo bound to the record, while a paste is handed
 * to the owning CSoyleGeomKBList.
 */
#include "beam/statics/model/SoylOpplVnElem.h"

#include <cstdint>

#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/grids/SoylOpplVnInfo.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/report/PrintLabelValue.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListItemNode.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/StringTable.h"

IMPLEMENT_SERIAL(CSoylOpplVnElem, CVnElemData, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CSoylOpplVnElem)

namespace {

constexpr UINT kDefaultNameText = 1870;  // "Navn på søyledata"
constexpr double kPi = 3.141592653589793;

}  // namespace

CSoylOpplVnElem::CSoylOpplVnElem() = default;
CSoylOpplVnElem::~CSoylOpplVnElem() = default;

// The first lookup never creates, so the beam link and the one-column clipboard format are
// attached just once, when view 0 is made. Other indexes and lookups that may not create are left
// to the base class.
CVnChangeView* CSoylOpplVnElem::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CVnElemData::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0)
    return link ? link : CVnElemData::GetChangeView(index, existingOnly);
  link = CVnElemData::GetChangeView(index, FALSE);
  SetBeamLink(link, kColumnView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
  if (UINT format = GetBeamClipFormat(kClipOneColumn)) link->AddTemplate(format);
  return link;
}

std::unique_ptr<CZebTreeNode> CSoylOpplVnElem::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListItemNode>();
}

CVnClipDataPtr CSoylOpplVnElem::CreateCopyData() {
  return CreateBeamClipData(kClipOneColumn, [this](CArchive& ar) { WriteClip(ar); });
}

// The record serves only to find its list: the bytes go to the list and the record's own values
// stay. Nothing happens when the owner is another kind of list or the data lacks the one-column
// format.
void CSoylOpplVnElem::PasteData(COleDataObject* data) {
  auto* list = dynamic_cast<CSoyleGeomKBList*>(GetOwnerList());
  std::vector<BYTE> bytes;
  if (list && GetBeamClipBytes(data, kClipOneColumn, bytes)) list->PasteColumn(bytes);
}

BOOL CSoylOpplVnElem::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CSoylOpplVnElem::CanPasteForLink(CVnChangeView*) { return TRUE; }

// The numeric defaults repeat the member initialisers in the header, so change both together. The
// default inertia fits the default rectangle: 300 x 300^3 / 12 = 6.75e8.
void CSoylOpplVnElem::DefineColumns(CVnDataExchange& ex) {
  CVnElemData::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);
  const std::string name = LoadString(kDefaultNameText);
  DeclareStringColumn(ex, &m_strName, kColName, CVnColInfo::kDefaultUsed, 0, name.c_str());
  DeclareIntColumn(ex, &m_nType, kColType, CVnColInfo::kDefaultUsed, 0, nullptr, kGeneral, 0, 0, 0, 0);
  DeclareFloatColumn(ex, &m_fLength, kColLength,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     2500.0f, 100.0f, 0.0f, 100.0f, 30000.0f);
  DeclareFloatColumn(ex, &m_fInertia, kColInertia,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.2e",
                     6.75e8f, 100.0f, 0.0f, 100.0f, 1.0e15f);
  // The limits 0 to 1 keep the divisor 4 - ks in GetSpringStiffness between 3 and 4.
  DeclareFloatColumn(ex, &m_fRestraint, kColRestraint,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0, "%.2f",
                     0.0f, 0.0f, 1.0f, 0.0f, 1.0f);
  DeclareFloatColumn(ex, &m_fEModulus, kColEModulus,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     20000.0f, 100.0f, 0.0f, 100.0f, 1.0e6f);
  DeclareFloatColumn(ex, &m_fWidth, kColWidth,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     300.0f, 60.0f, 0.0f, 60.0f, 10000.0f);
  DeclareFloatColumn(ex, &m_fDepth, kColDepth,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     300.0f, 60.0f, 0.0f, 60.0f, 10000.0f);
  DeclareFloatColumn(ex, &m_fOuterDiameter, kColOuterDiameter,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     300.0f, 60.0f, 0.0f, 60.0f, 10000.0f);
  // Unlike the other dimensions this one may be 0, which ComputeInertia treats as a solid circle.
  DeclareFloatColumn(ex, &m_fInnerDiameter, kColInnerDiameter,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     0.0f, 0.0f, 0.0f, 0.0f, 10000.0f);
}

// Kind 0 turns every type into general. Kind 1 has no walls, so type 2 becomes 0; kind 2 has only
// walls and general columns, so types 0 and 1 become 2 while 3 stays 3.
int CSoylOpplVnElem::ApplyTypeRule(int beamKind, int type) {
  switch (beamKind) {
    case 0:
      return kGeneral;
    case 1:
      return type == kWall ? kRectangular : type;
    case 2:
      return type == kRectangular || type == kCircular ? kWall : type;
    default:
      return type;
  }
}

// Called both to judge a value and, with VNCF_REACT, to follow up a stored one; m_nType is read
// only in the second case, when it already holds the new type.
BOOL CSoylOpplVnElem::ValidateEdit(void* value, DWORD flags, CObject*, int column) {
  const BOOL after = (flags & VNCF_REACT) != 0;
  // The range test needs the ids of the four dimensions to stay consecutive, 6 to 9. The inertia
  // (3) lies outside it, so the edit that ComputeInertia makes does not start another computation.
  if (after && !(flags & VNCF_MORE_COLUMNS) &&
      (column == kColType || (column >= kColWidth && column <= kColInnerDiameter)))
    ComputeInertia();
  if (column == kColType && after) {
    CBeamModel* model = GetBeamModel(this);
    // Without a model the beam counts as kind 0, and the type falls back to general.
    const int ruled = ApplyTypeRule(model ? model->GetBeamKind() : 0, m_nType);
    if (ruled != m_nType) SetInt(ruled, kColType);
    return TRUE;
  }
  if (column == kColName) {
    CVnRecordList* list = GetOwnerList();
    const std::string& name = *static_cast<std::string*>(value);
    // Only a name typed in a display can be refused here; without a list there is nothing to
    // compare it with and it is accepted.
    if ((flags & VNCF_VALIDATE) && (flags & VNCF_FROM_DISPLAY))
      return list ? list->IsNameUnique(this, kColName, name) : TRUE;
    if (after && list) list->IsNameUnique(this, kColName, name);  // the name stays
  }
  return TRUE;
}

void CSoylOpplVnElem::WriteClip(CArchive& ar) {
  CSoylOpplVnInfo info;
  info.BindColumns(GetRunRecord(), this);
  info.WriteRecords(ar);
}

// Binds exactly as WriteClip does, since ReadRecords has to meet the row in the layout
// WriteRecords gave it.
void CSoylOpplVnElem::ReadClip(CArchive& ar) {
  CSoylOpplVnInfo info;
  info.BindColumns(GetRunRecord(), this);
  info.ReadRecords(ar);
}

// Uses b x h^3 / 12 for a rectangle, pi / 64 x (D^4 - d^4) for a circle and, for a wall, a strip
// 1000 wide. With h = 300 a wall gives 300^3 x 1000 / 12 = 2.25e9; a solid circle of 300 gives
// about 3.98e8.
BOOL CSoylOpplVnElem::ComputeInertia() {
  double inertia = 0.0;
  switch (m_nType) {
    case kRectangular:
      // Widening the first factor makes the whole product double, so only the final result is
      // rounded to float.
      inertia = static_cast<double>(m_fWidth) * m_fDepth * m_fDepth * m_fDepth / 12.0;
      break;
    case kCircular: {
      const double dy = m_fOuterDiameter;
      const double di = m_fInnerDiameter;
      inertia = (dy * dy * dy * dy - di * di * di * di) * kPi * 0.015625;
      break;
    }
    case kWall:
      inertia = static_cast<double>(m_fDepth) * m_fDepth * m_fDepth * 1000.0 / 12.0;
      break;
    // A general column has no dimensions to compute from, so its typed inertia must not be
    // overwritten.
    default:
      return TRUE;
  }
  // Stored as an edit and not by assignment, so that ValidateEdit and whatever follows the inertia
  // column see the change.
  EditFloat(static_cast<float>(inertia), VNCF_REACT, nullptr, kColInertia);
  return TRUE;
}

void CSoylOpplVnElem::Print(CZebPrintFile* file) {
  if (!file) return;
  CSoylOpplVnInfo info;
  info.BindColumns(GetRunRecord(), this);
  // Indexed by the type, so the order follows the type constants and not the text ids. A type
  // outside 0 to 3 gets the title of the general column.
  static const UINT kTitles[] = {1690, 1691, 1689, 1692};
  std::string name;
  info.GetCellText(name, kColName, 0);
  const std::string title = LoadString(kTitles[m_nType >= 0 && m_nType <= 3 ? m_nType : 3]) + ": " + name;
  file->SelectFont(8);
  file->WriteBlankLines(GetReportBlankLines(file, 4));
  file->WriteText(title);
  file->WriteBlankLines(1);
  CVnSpreadPrintBinding binding(&info);
  const int group = file->AddGroup(&binding, 0, 0, 0, 0, 0, 0, 1);
  file->SetGroupColumn(group, kColType, 1698, 1700, 0, 1701, 0);
  file->SetGroupColumn(group, kColLength, 1706, 1708, 1709, 0, 0);
  file->SetGroupColumn(group, kColInertia, 1726, 1728, 1729, 0, 0);
  file->SetGroupColumn(group, kColRestraint, 1710, 1712, 0, 0, 0);
  file->SetGroupColumn(group, kColEModulus, 1714, 1716, 1717, 0, 0);
  // Only the dimensions that enter the inertia of the type are printed; a general column shows
  // none.
  switch (m_nType) {
    case kRectangular:
      file->SetGroupColumn(group, kColDepth, 1718, 1720, 1721, 0, 0);
      file->SetGroupColumn(group, kColWidth, 1722, 1724, 1725, 0, 0);
      break;
    case kCircular:
      file->SetGroupColumn(group, kColOuterDiameter, 1730, 1732, 1733, 0, 0);
      file->SetGroupColumn(group, kColInnerDiameter, 1734, 1736, 1737, 0, 0);
      break;
    case kWall:
      file->SetGroupColumn(group, kColDepth, 1718, 1720, 1721, 0, 0);
      break;
    default:
      break;
  }
  file->PrintGroups();
}

// A length of 0, a negative one or a NaN fails the test and gives no spring. With the defaults the
// result is 12 / 4 x 20000 x 6.75e8 / 2500 = 1.62e10; a restraint of 1 raises the factor from 3 to
// 4.
float CSoylOpplVnElem::GetSpringStiffness() {
  if (!(m_fLength > 0.0f)) return 0.0f;
  return static_cast<float>(12.0 / (4.0 - m_fRestraint) * m_fEModulus * m_fInertia / m_fLength);
}
