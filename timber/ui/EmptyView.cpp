#include "timber/ui/EmptyView.h"

IMPLEMENT_DYNCREATE(CEmptyView, CZebAlfaFormView)

CEmptyView::CEmptyView() : CZebAlfaFormView(IDD) {}

CEmptyView::~CEmptyView() = default;
