/*
 * Ties form 200 to CMatKBAlfaView, which supplies all the behaviour.
 */
#include "beam/ui/views/GenMatKBAlfaView.h"

IMPLEMENT_DYNCREATE(CGenMatKBAlfaView, CMatKBAlfaView)

CGenMatKBAlfaView::CGenMatKBAlfaView() : CMatKBAlfaView(kFormId) {}
CGenMatKBAlfaView::~CGenMatKBAlfaView() = default;
