// The property editing of the load figure: a load in its dialog, several at
// once with the intensities copied to the others.

#include <vector>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/ui/dialogs/EnkLastKBProp.h"
#include "beam/ui/figures/LoadFigure.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/VnDrawView.h"

namespace {

// The record flags of a user's edit made by a figure.
constexpr DWORD kUserEdit = VNCF_FIGURE_EDIT;

void EditValue(CVnRecord* record, int column, float value, CObject* sender) {
  if (record->GetFloat(column) != value) record->EditFloat(value, kUserEdit, sender, column);
}

}  // namespace

void CLoadFigure::EditCurrentObject() {
  CVnDrawObject* object = HitTestAtMouse();
  // Without a load under the mouse (the keyboard), the selected one.
  if (!object && GetSelectionCount() > 0) object = GetSelection().front();
  if (!object || !IsEditable()) return;
  CVnRecord* load = GetLoadRecord(GetSelectionRow(object));
  if (!load) return;
  std::vector<int> rows;
  std::vector<CVnRecord*> others;
  for (CVnDrawObject* selected : GetSelection()) {
    const int row = GetSelectionRow(selected);
    CVnRecord* record = GetLoadRecord(row);
    if (!record || record == load) continue;
    rows.push_back(row);
    others.push_back(record);
  }
  const BOOL multi = GetSelectionCount() >= 2;
  BeginUpdateLevel();
  {
    CEnkLastKBProp dialog(load, multi, m_pView);
    dialog.SetVnDocument(GetDocument());
    dialog.SetOtherRecords(others);
    if (dialog.DoModal() == IDOK && multi) {
      CVnRecord* edited = dialog.GetRecord();
      const BOOL trapezoid = edited->GetInt(CEnkLastVnRec::kColType) == CEnkLastVnRec::kTrapezoid;
      const BOOL q1 = !dialog.IsLeftAlone(CEnkLastKBProp::kIntensity1);
      const float intensity1 = edited->GetFloat(CEnkLastVnRec::kColIntensity1);
      for (int row : rows) {
        CVnRecord* other = GetLoadRecord(row);
        if (!other) continue;
        if (q1) EditValue(other, CEnkLastVnRec::kColIntensity1, intensity1, this);
        if (other->GetInt(CEnkLastVnRec::kColType) != CEnkLastVnRec::kTrapezoid) continue;
        if (!trapezoid) {
          // A trapezoid edited from another load becomes even.
          if (q1) EditValue(other, CEnkLastVnRec::kColIntensity2, intensity1, this);
          continue;
        }
        if (!dialog.IsLeftAlone(CEnkLastKBProp::kIntensity2))
          EditValue(other, CEnkLastVnRec::kColIntensity2, edited->GetFloat(CEnkLastVnRec::kColIntensity2),
                    this);
        if (!dialog.IsLeftAlone(CEnkLastKBProp::kExtent))
          EditValue(other, CEnkLastVnRec::kColExtent, edited->GetFloat(CEnkLastVnRec::kColExtent), this);
      }
      dialog.EndMultiEdit();
    }
  }
  EndUpdateLevel();
}
