/*
 * Keeps a rectangular section's constants in step with its height and width and answers stress and
 * stability questions from them. An edit of either dimension passes ValidateEdit, which recomputes
 * the constants through further edits of the same record and then tells the geometries once. The
 * constants can also be edited by themselves, so the stress code checks them apart from the
 * dimensions. Drawing, printing, copy and paste work on the same stored values.
 */
#include "timber/profiles/_Rekt_Tre_Profil.h"

#include <algorithm>
#include <cmath>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/output/VnDrawing.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/MessageSink.h"
#include "timber/TimberRecordTypes.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibViewClasses.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/ProLibGeomVnRec.h"
#include "timber/profiles/TimberClipboard.h"
#include "timber/profiles/TimberColours.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/TreProfilTransfer.h"

IMPLEMENT_SERIAL(C_Rekt_Tre_Profil, CTreProfil, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(C_Rekt_Tre_Profil)

namespace {

// "Høyde og bredde på et tverrsnitt må være større enn 0."
constexpr UINT kDimensionNotPositive = 21740;

// Texts of the printed constants: description, symbol, unit.
struct PrintedColumn {
  int column;
  UINT description, symbol, unit;
};
// The name has no unit, hence the 0.
constexpr PrintedColumn kPrintedName = {0, 21732, 21734, 0};
// The lines are printed in the order of this table, which is not the column order: the surface
// comes before the area.
constexpr PrintedColumn kPrintedColumns[] = {
    {C_Rekt_Tre_Profil::kColHeight, 21700, 21702, 21703},
    {C_Rekt_Tre_Profil::kColWidth, 21704, 21706, 21707},
    {C_Rekt_Tre_Profil::kColSurface, 21712, 21714, 21715},
    {C_Rekt_Tre_Profil::kColArea, 21708, 21710, 21711},
    {C_Rekt_Tre_Profil::kColIy, 21716, 21718, 21719},
    {C_Rekt_Tre_Profil::kColIz, 21720, 21722, 21723},
    {C_Rekt_Tre_Profil::kColWy, 21724, 21726, 21727},
    {C_Rekt_Tre_Profil::kColWz, 21728, 21730, 21731},
};

// Flags of the section drawing's world window and dimension lines.
constexpr int kSectionWindowFlags = 52;
constexpr int kDimensionFlags = 35;

// Kilonewton (metre) per square (cubic) metre to MPa.
constexpr double kToMegapascal = 1.0 / 1000.0;

}  // namespace

C_Rekt_Tre_Profil::C_Rekt_Tre_Profil() = default;
C_Rekt_Tre_Profil::~C_Rekt_Tre_Profil() = default;

// --- Overrides of records ----------------------------------------------------------------

void C_Rekt_Tre_Profil::DefineColumns(CVnDataExchange& ex) {
  CTreProfil::DefineColumns(ex);
  // Default accepted, fixed and user minimum: a section of at least 1 mm.
  DeclareFloatColumn(ex, &m_fHeight, kColHeight,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserMin, 0, "%.3f", 0.1f,
                     0.001f, 0.0f, 0.001f, 0.0f);
  DeclareFloatColumn(ex, &m_fWidth, kColWidth,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserMin, 0, "%.3f", 0.1f,
                     0.001f, 0.0f, 0.001f, 0.0f);
  // The constants have no limits and start at zero; ComputeConstants gives them their values.
  DeclareFloatColumn(ex, &m_fSurface, kColSurface, 0, 0, "%.4f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fArea, kColArea, 0, 0, "%.3e", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fHalfArea, kColHalfArea, 0, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fIy, kColIy, 0, 0, "%.3e", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fIz, kColIz, 0, 0, "%.3e", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fWy, kColWy, 0, 0, "%.3e", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fWz, kColWz, 0, 0, "%.3e", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareProgramFields(ex, this, kRecordTypeRectProfile);
}

void C_Rekt_Tre_Profil::OnAttached(BOOL loadingOrUndoing) {
  CTreProfil::OnAttached(loadingOrUndoing);
  // Loading and undo bring back stored values. Recomputing then would issue new edits and replace
  // any constant that was typed in by itself.
  if (!loadingOrUndoing) ComputeConstants();
}

// Called in two phases: with VNCF_VALIDATE before the value is stored, where FALSE refuses it, and
// with VNCF_REACT afterwards, when the members already hold the new value. Height and width are
// settled here in both phases without asking the base class.
BOOL C_Rekt_Tre_Profil::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  if (column == kColHeight || column == kColWidth) {
    if (flags & VNCF_VALIDATE) {
      // Written as a negated comparison so that a NaN is refused as well as zero and negative
      // values.
      if (!(*static_cast<float*>(value) > 0.0f)) {
        MessageBox(kDimensionNotPositive, MB_OK | MB_ICONERROR);
        return FALSE;
      }
      return TRUE;
    }
    if (flags & VNCF_REACT) {
      {
        // The constants' own edits below tell no geometry: that is done
        // once, after all of them.
        struct ComputingScope {
          // The destructor clears the flag even if an edit throws; a flag left set would silence
          // later edits of single constants. The inner block ends its life before the geometries
          // are told.
          BOOL& flag;
          explicit ComputingScope(BOOL& f) : flag(f) { flag = TRUE; }
          ~ComputingScope() { flag = FALSE; }
        } computing(m_bComputing);
        ComputeConstants();
      }
      // The geometries take their values from the profile, so this must follow the recomputation
      // or they would pick up the old constants.
      CProLibGeomVnRec::FollowEditedProfil(this);
      return TRUE;
    }
  }
  // A constant typed in by itself.
  if ((flags & VNCF_REACT) && !m_bComputing && column >= kColSurface && column <= kColWz)
    CProLibGeomVnRec::FollowEditedProfil(this);
  // An edited constant still goes on to the base class, in both phases.
  return CTreProfil::ValidateEdit(value, flags, sender, column);
}

// --- Operations of the library profile ---------------------------------------------------------

void C_Rekt_Tre_Profil::DrawSection(CVnDrawing* drawing, int) {
  if (!drawing) return;
  // Sets only the window; DrawSectionNamed draws the figure. Both must use the same m, since the
  // window leaves room for the dimension lines. For h = 0.2 and b = 0.1, m is 0.02 and the world
  // is 0.18 wide and 0.26 high.
  const float m = 0.1f * std::max(m_fHeight, m_fWidth);
  drawing->SetWorldWindowOriented(700, 700, 40, 40, 3.0f * m, m, m_fWidth + 4.0f * m, m_fHeight + 3.0f * m,
                                  kSectionWindowFlags);
}

void C_Rekt_Tre_Profil::DrawSectionNamed(CVnDrawing* drawing, const char* name) {
  if (!drawing) return;
  const float h = m_fHeight;
  const float b = m_fWidth;
  const float m = 0.1f * std::max(h, b);

  // Each push here is undone by its pop in reverse order, so the drawing gets back the state it
  // came with.
  drawing->PushPen(0, -1, GetTimberColour(kColourSectionOutline), TRUE);
  drawing->PushSolidBrush(GetTimberColour(kColourSectionFill), TRUE);
  drawing->DrawRectangleOriented(0.0f, 0.0f, b, h);
  drawing->PopBrush();
  drawing->PopPen();

  // Dimensions in millimetres.
  drawing->PushPen(0, -1, GetTimberColour(kColourDimensionLine), TRUE);
  drawing->PushTextColor(GetTimberColour(kColourDimensionText), TRUE);
  // The line stands 2m outside the section's edge. The label gets its own value, so h = 0.2 reads
  // "h = 200" whatever the scale.
  drawing->DimensionLineOriented(-2.0f * m, 0.0f, -2.0f * m, h, h * 1000.0f, "h = %.0f", kDimensionFlags);
  drawing->DimensionLineOriented(0.0f, h + m, b, h + m, b * 1000.0f, "b = %.0f", kDimensionFlags);

  drawing->PushTextAlign(TA_LEFT | TA_BOTTOM, TRUE);
  drawing->PushBkMode(TRANSPARENT, TRUE);
  if (name && *name) drawing->TextOutFromOrigin(5.0f * m, 0.0f, name);
  drawing->PopBkMode();
  drawing->PopTextAlign();
  drawing->PopTextColor();
  drawing->PopPen();
}

void C_Rekt_Tre_Profil::PrintConstants(CZebPrintFile* file, BOOL withName) {
  if (!file) return;
  // The binding gets a plain pointer to this object, so it must be declared first and outlive the
  // binding.
  std::unique_ptr<CProLibProfilInfo> info = CreateSpreadInfo();
  info->BindProfil(this, this);
  CVnSpreadPrintBinding binding(info.get());
  const int group = file->AddGroup(&binding, 0, 0, 0, 0, 0, 0, 0);
  auto add = [&](const PrintedColumn& c) {
    file->SetGroupColumn(group, c.column, c.description, c.symbol, c.unit, 0, 0);
  };
  if (withName) add(kPrintedName);
  for (const PrintedColumn& c : kPrintedColumns) add(c);
  // Must run before the return, while the local info and binding that the group reads from still
  // exist.
  file->PrintGroups();
}

int C_Rekt_Tre_Profil::GetValueColumnCount() { return 5; }

std::unique_ptr<CProLibProfilInfo> C_Rekt_Tre_Profil::CreateSpreadInfo() {
  return std::make_unique<CTreProfilInfo_REKT>();
}

// --- Section questions -------------------------------------------------------------------------

void C_Rekt_Tre_Profil::ComputeConstants() {
  // The products are made in double and rounded to float once, when stored.
  const double h = m_fHeight;
  const double b = m_fWidth;
  auto store = [this](double value, int column) {
    // Stored as an edit and not by plain assignment, so each constant passes through ValidateEdit;
    // m_bComputing keeps these seven edits from each telling the geometries.
    EditFloat(static_cast<float>(value), VNCF_USER_EDIT, nullptr, column);
  };
  // For b = 0.1 and h = 0.2: area 0.02, surface 0.6, half area 10, Wy 6.67e-4, Wz 3.33e-4, Iy
  // 6.67e-5 and Iz 1.67e-5.
  store(b * h, kColArea);
  store(2.0 * (b + h), kColSurface);
  store(1000.0 * b * h * 0.5, kColHalfArea);
  store(b * h * h / 6.0, kColWy);
  store(h * b * b / 6.0, kColWz);
  store(b * h * h * h / 12.0, kColIy);
  store(h * b * b * b / 12.0, kColIz);
}

float C_Rekt_Tre_Profil::GetRadiusOfGyration(int axis) {
  // Guards the division: a zero, negative or NaN area gives 0.
  if (!(m_fArea > 0.0f)) return 0.0f;
  const float inertia = GetMomentOfInertia(axis);
  // Iy = 6.67e-5 over an area of 0.02 gives 0.0577, which is h / sqrt(12) for h = 0.2.
  return inertia > 0.0f ? std::sqrt(inertia / m_fArea) : 0.0f;
}

// Any axis other than kAxisY is taken as z, here and for the moment of inertia.
float C_Rekt_Tre_Profil::GetSectionModulus(int axis) { return axis == kAxisY ? m_fWy : m_fWz; }
float C_Rekt_Tre_Profil::GetMomentOfInertia(int axis) { return axis == kAxisY ? m_fIy : m_fIz; }
float C_Rekt_Tre_Profil::GetArea() { return m_fArea; }
float C_Rekt_Tre_Profil::GetHeight() { return m_fHeight; }
float C_Rekt_Tre_Profil::GetWidth() { return m_fWidth; }

BOOL C_Rekt_Tre_Profil::ComputeStresses(CVnRecord* forces, CVnRecord* stresses) {
  if (!forces || !stresses) return FALSE;
  const double area = m_fArea;
  const double wy = m_fWy;
  const double wz = m_fWz;
  // Valid dimensions are not enough, since an area or modulus typed in by itself can be zero and
  // would be divided by.
  if (!HasValidDimensions() || !(area > 0.0) || !(wy > 0.0) || !(wz > 0.0)) {
    // Clears the old stresses so that none from an earlier section remain. This relies on the
    // stress columns being numbered without gaps from kStressN to kStressVz.
    for (int column = kStressN; column <= kStressVz; ++column) stresses->SetFloat(0.0f, column);
    return FALSE;
  }
  const double n = forces->GetFloat(kForceN);
  const double mz = forces->GetFloat(kForceMz);
  const double my = forces->GetFloat(kForceMy);
  const double vz = forces->GetFloat(kForceVz);
  const double vy = forces->GetFloat(kForceVy);
  // The axial stress keeps its sign, while bending and shear are stored as magnitudes. With an
  // area of 0.02, N = 100 gives 5000 kN/m2, that is 5 MPa.
  stresses->SetFloat(static_cast<float>(n / area * kToMegapascal), kStressN);
  // My = 2 over Wy = 6.67e-4 gives 3000 kN/m2, that is 3 MPa.
  stresses->SetFloat(static_cast<float>(std::fabs(my / wy) * kToMegapascal), kStressMy);
  stresses->SetFloat(static_cast<float>(std::fabs(mz / wz) * kToMegapascal), kStressMz);
  // The factor 1.5 turns the mean shear stress into the peak of the parabola over a rectangle: 10
  // kN on 0.02 m2 is 0.5 MPa on average and 0.75 at the peak.
  stresses->SetFloat(static_cast<float>(1.5 * std::fabs(vy / area) * kToMegapascal), kStressVy);
  stresses->SetFloat(static_cast<float>(1.5 * std::fabs(vz / area) * kToMegapascal), kStressVz);
  return TRUE;
}

// The bending part is a magnitude, so subtracting it gives the lower of the two edge stresses: N =
// -5 and My = 3 give -8, N = 5 gives 2. Missing stresses give 0.
float C_Rekt_Tre_Profil::GetCombinedStressY(CVnRecord* stresses) {
  return stresses ? stresses->GetFloat(kStressN) - stresses->GetFloat(kStressMy) : 0.0f;
}

float C_Rekt_Tre_Profil::GetCombinedStressZ(CVnRecord* stresses) {
  return stresses ? stresses->GetFloat(kStressN) - stresses->GetFloat(kStressMz) : 0.0f;
}

BOOL C_Rekt_Tre_Profil::GetLateralBucklingFactor(CTreMaterVnRec* material, float length, float& slenderness,
                                                 float& factor) {
  // Set before any check, so a caller that gets FALSE still holds the neutral values: no
  // slenderness and no reduction.
  slenderness = 0.0f;
  factor = 1.0f;
  if (!material || !HasValidDimensions()) return FALSE;
  const double fmk = material->GetFloat(CTreMaterVnRec::kColFmk);
  const double e0k = material->GetFloat(CTreMaterVnRec::kColE0k);
  if (!(e0k > 0.0)) return FALSE;
  const double h = m_fHeight;
  const double b = m_fWidth;
  const double l = length > 0.0f ? length : 0.0;  // no length, no lateral buckling
  // With h = 0.2, b = 0.05, l = 4000, fmk = 24 and E0k = 7400 the quotient is 1.349 and lambda
  // 1.16, which gives a factor of 0.69 below. The lower bound of 0 keeps a negative strength out
  // of the root.
  const double lambda = std::sqrt(std::max(1.3 * h * fmk * l / (1000.0 * b * b * e0k), 0.0));
  double kcrit = 1.0;
  // The branches nearly meet at their limits: at 1.4 the line would give 0.51 against 0.5102, and
  // just above 0.75 it starts at 0.9975 against 1.0.
  if (lambda >= 1.4)
    kcrit = 1.0 / (lambda * lambda);
  else if (lambda > 0.75)
    kcrit = 1.56 - 0.75 * lambda;
  slenderness = static_cast<float>(lambda);
  factor = static_cast<float>(kcrit);
  return TRUE;
}

// A NaN in either dimension also counts as invalid.
BOOL C_Rekt_Tre_Profil::HasValidDimensions() { return m_fHeight > 0.0f && m_fWidth > 0.0f; }

// --- View link, copy and paste ---------------------------------------------------------------

CVnChangeView* C_Rekt_Tre_Profil::GetChangeView(int index, BOOL existingOnly) {
  // Asks first for an existing link only, so that the set-up below is done once, when link 0 is
  // made, and not again on later calls.
  CVnChangeView* link = CTreProfil::GetChangeView(index, TRUE);
  // Other link numbers, and callers that want no new link, get the base class's answer unchanged.
  if (link || existingOnly || index != 0) return link ? link : CTreProfil::GetChangeView(index, existingOnly);
  link = CTreProfil::GetChangeView(index, FALSE);
  if (!link) return link;
  const CProLibViewClasses& classes = GetProLibViewClasses();
  // Chosen in the tree, the profile is shown by the item view and drawn
  // below it.
  link->SetLinkFlags(CVnChangeView::kAttachView, TRUE);
  if (classes.profileView) link->SetView(classes.profileView);
  if (classes.profileGraphic) link->SetFrame(classes.profileGraphic);
  const int table = GetTableIndex();
  // An id of 0 is not added as a format.
  if (UINT format = GetTimberClipFormat(CTimberClipboard::FormatOfTable(table, FALSE)))
    link->AddClipboardFormat(format);
  link->SetImage(GetTableImage(table));
  return link;
}

CVnClipDataPtr C_Rekt_Tre_Profil::CreateCopyData() {
  return CreateTimberClipData(CTimberClipboard::FormatOfTable(GetTableIndex(), FALSE),
                              [this](CArchive& ar) { CTreProfilTransfer::WriteProfil(ar, this); });
}

void C_Rekt_Tre_Profil::PasteData(COleDataObject* data) {
  // The paste goes to the list that holds this profile, so the profile itself is not the target.
  // Without a table nothing happens.
  if (CProLibProfilTabell* table = GetTable()) table->PasteData(data);
}

int C_Rekt_Tre_Profil::GetTableImage(int tableIndex) {
  switch (tableIndex) {
    case 3:
    case 6:
    case 7:
    case 8:
      return 20;
    case 4:
      return 29;
    case 0:
    case 1:
    case 2:
    case 5:
      return 11;
    // Takes every index without a case, -1 included.
    default:
      return 41;
  }
}
