#include "timber/ui/EmptyView.h"

#include "framework/ui/HelpContexts.h"
#include "timber/ui/VnProLibProfilDoc.h"

IMPLEMENT_DYNCREATE(CEmptyView, CZebAlfaFormView)

CEmptyView::CEmptyView() : CZebAlfaFormView(IDD) {}

CEmptyView::~CEmptyView() = default;

void CEmptyView::OnInitialUpdate() {
  CZebAlfaFormView::OnInitialUpdate();
  // The form's own topic is the profile table's window; in a design
  // document's window the pane is part of the document window.
  if (!dynamic_cast<CVnProLibProfilDoc*>(GetDocument())) SetHelpId(HelpContexts::kDocumentWindow);
}
