/*
 * Holds the combination and extremes index that derived result tables use to resolve a row to its
 * record, and locks every cell against editing.
 */
#include "beam/statics/grids/CombinationResultInfo.h"

IMPLEMENT_DYNAMIC(CCombinationResultInfo, CVnSpreadInfo)

CCombinationResultInfo::CCombinationResultInfo() = default;
CCombinationResultInfo::~CCombinationResultInfo() = default;

void CCombinationResultInfo::BindCombination(CVnDataSource* root, CVnRecord* combination, int extremesIndex) {
  CVnSpreadInfo::Init(root);
  m_pCombination = combination;
  m_nIndex = extremesIndex;
}

BOOL CCombinationResultInfo::IsCellLocked(int, int) { return TRUE; }
