#pragma once
// The drawing of one profile of a profile table (its section with its
// dimensions and name), filling the view's client area. A tree item's link
// gives the profile; marking the document modified or changing the colours
// repaints it, and a changed profile reference of a geometry (column 9)
// makes the newly referred profile the one drawn.

#include "framework/output/VnOutputView.h"

class CProLibProfil;

class CProLibGrafView : public CVnOutputView {
  DECLARE_DYNCREATE(CProLibGrafView)
  DECLARE_MESSAGE_MAP()

 public:
  // The column of a geometry record that refers to its profile.
  static constexpr int kGeometryProfilColumn = 9;

  CProLibGrafView();
  ~CProLibGrafView() override;

  // Keeps the object when it is a profile (TRUE), else none (FALSE).
  BOOL SetProfil(CObject* object);
  CProLibProfil* GetProfil() const { return m_pProfil; }
  // With a view link: its data source; without: no profile.
  int OnUpdateObject(CObject* pHintObject) override;
  void OnDraw(CDC* pDC) override;

 protected:
  // 0x8011 and 0x8015: repainted.
  LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
  LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
  // 0x8004: a geometry's profile reference takes the new profile; repainted.
  LRESULT OnRecordUpdated(WPARAM wParam, LPARAM lParam);
  void Repaint();

  CProLibProfil* m_pProfil = nullptr;
};
