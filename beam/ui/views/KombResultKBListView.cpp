/*
 * Runs the plain combination list on the same form, passing view index 3 instead of 0.
 */
#include "beam/ui/views/KombResultKBListView.h"

IMPLEMENT_DYNCREATE(CKombResultKBListView, CKombinasjonerKBListView)

CKombResultKBListView::CKombResultKBListView() : CKombinasjonerKBListView(kFormId, kSummaryViewIndex) {}
CKombResultKBListView::~CKombResultKBListView() = default;
