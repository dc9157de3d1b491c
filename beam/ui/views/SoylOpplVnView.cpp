/*
 * Binds a form to one column record and keeps the visible fields and the sketch in step with that
 * record's kind. BindRecord points the grid description at the record, and on its first run also
 * fills the kind list and ties the controls to the description. Initial update, view updates and a
 * new choice of kind all end in UpdateKind, which reads the kind from the record.
 */
#include "beam/ui/views/SoylOpplVnView.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/ui/sketches/SarnvTegneInfoRSGeom.h"
#include "beam/ui/sketches/SarnvTegneInfoSSGeom.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/controls/ListComboBox.h"
#include "platform/base/StringTable.h"
#include "platform/gui/ComboBox.h"

IMPLEMENT_DYNCREATE(CSoylOpplVnView, CBeamItemView)

BEGIN_MESSAGE_MAP(CSoylOpplVnView, CBeamItemView)
ON_CONTROL(CBN_SELCHANGE, CSoylOpplVnView::kKind, OnKindChanged)
END_MESSAGE_MAP()

namespace {

constexpr int kRectangular = 0;
constexpr int kCircular = 1;
constexpr int kGeneral = 3;

// The fields of the rectangular and of the circular column, with their
// labels.
constexpr int kRectangularFields[] = {1718, 2008, 1722, 2010, 2009};
constexpr int kCircularFields[] = {1730, 2015, 1734, 2014, 2011};

}  // namespace

CSoylOpplVnView::CSoylOpplVnView() : CBeamItemView(kFormId, kName) {
  SetHelpId(HelpContexts::kColumn);
  SetHelpContext(1880);
  m_sketches[0] = std::make_shared<CSarnvTegneInfoRSGeom>();
  m_sketches[1] = std::make_shared<CSarnvTegneInfoSSGeom>();
  m_sketches[2] = std::make_shared<CTegneInfo>();
  SetHelpSource(m_sketches[2]);
}

CSoylOpplVnView::~CSoylOpplVnView() = default;

CVnRecord* CSoylOpplVnView::AsShownRecord(CVnDataSource* source) {
  return dynamic_cast<CSoylOpplVnElem*>(source);
}

CVnRecordList* CSoylOpplVnView::GetRecordList() {
  CBeamModel* model = BeamViews::ModelOf(this);
  return model ? model->GetModelList(BeamListIds::kColumns) : nullptr;
}

void CSoylOpplVnView::BindRecord(CVnRecord* record) {
  m_info.BindColumns(BeamViews::RootOf(this), record);
  // The list items and control bindings are made once per view; a later record only needs the
  // BindColumns call above, since the controls stay tied to m_info.
  if (!m_bBound) {
    m_bBound = TRUE;
    if (auto* kind = dynamic_cast<CListComboBox*>(m_formData.FindControl(kKind))) {
      CBeamModel* model = BeamViews::ModelOf(this);
      // Only a design model offers the rectangular and circular kinds; in other models the general
      // kind is the sole choice.
      if (model && model->IsDesignModel()) {
        kind->AddItemFromResource(kRectangular, 1701);
        kind->AddItemFromResource(kCircular, 1702);
      }
      kind->AddItemFromResource(kGeneral, 1704);
      kind->SetOptionBit8(TRUE);
      kind->FillList();
    }
    // The position in this array is the column of m_info, so the order must follow that
    // description: control 1870 gets column 0, 1722 gets column 6 and 1718 column 7.
    const int ids[] = {1870, 1698, 1706, 1088, 1710, 1714, 1722, 1718, 1730, 1734};
    for (int column = 0; column < 10; ++column) m_formData.BindSpreadInfo(ids[column], &m_info, column);
  }
  UpdateKind();
}

// Compares the stored name with string resource 1870, which shares its number with the name field;
// without a record the answer is FALSE.
BOOL CSoylOpplVnView::IsNameUnchanged() {
  CVnRecord* column = GetRecord();
  return column && column->GetString(CSoylOpplVnElem::kColName) == LoadString(1870);
}

void CSoylOpplVnView::OnInitialUpdate() {
  CBeamItemView::OnInitialUpdate();
  UpdateKind();
}

void CSoylOpplVnView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CBeamItemView::OnUpdate(pSender, lHint, pHint);
  UpdateKind();
}

// The kind comes from the record, not from the combo box, so a choice shows here only once it is
// stored.
void CSoylOpplVnView::OnKindChanged() { UpdateKind(); }

void CSoylOpplVnView::UpdateKind() {
  CVnRecord* column = GetRecord();
  int kind = column ? column->GetInt(CSoylOpplVnElem::kColType) : kGeneral;
  // Any other stored value, 2 for instance, is treated as general, which hides both field sets and
  // enables the inertia.
  if (kind != kRectangular && kind != kCircular) kind = kGeneral;
  auto show = [this](const int* ids, int count, BOOL on) {
    for (int i = 0; i < count; ++i) {
      if (CWnd* w = GetDlgItem(ids[i])) w->ShowWindow(on ? SW_SHOW : SW_HIDE);
    }
  };
  show(kRectangularFields, 5, kind == kRectangular);
  show(kCircularFields, 5, kind == kCircular);
  if (CWnd* inertia = GetDlgItem(kInertia)) inertia->EnableWindow(kind == kGeneral);
  // The help source is replaced only when the kind differs from the last one shown; the initial -1
  // matches no kind, so the first call sets it.
  if (kind != m_nShownKind) {
    m_nShownKind = kind;
    SetHelpSource(m_sketches[kind == kRectangular ? 0 : kind == kCircular ? 1 : 2]);
  }
}
