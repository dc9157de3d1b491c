#pragma once
// The data a property sheet and its pages share: the object the sheet edits
// (its node, given by the sheet's owner) and the sheet that last told it of a
// page change. A derived info carries the values of one sheet: Apply takes
// them from the node, Commit gives them back.

#include "platform/base/Object.h"

class CVnPropertySheet;

class CVnPropertyInfo : public CObject {
  DECLARE_DYNCREATE(CVnPropertyInfo)

 public:
  CVnPropertyInfo();
  ~CVnPropertyInfo() override;

  // Remembers the sheet; with the flag set the info takes its values from
  // the node (Apply).
  virtual void SetPage(CVnPropertySheet* pSheet, BOOL bApply);
  // The values from the node; 0 in the base.
  virtual int Apply();
  // The values back into the node; 0 in the base.
  virtual int Commit();

  CObject* GetNode() const { return m_pNode; }
  void SetNode(CObject* pNode) { m_pNode = pNode; }
  CVnPropertySheet* GetSheet() const { return m_pSheet; }

 protected:
  CObject* m_pNode = nullptr;
  CVnPropertySheet* m_pSheet = nullptr;
};
