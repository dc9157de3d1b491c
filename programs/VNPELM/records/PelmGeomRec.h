#pragma once
// The section geometry of a cross-section document (the one record of list
// 112): a timber geometry whose profile comes from the open tables. It checks
// that a timber profile was chosen, prints itself, names its view (the
// geometry form with the section drawing beside it), and opens the constants dialog of its profile.

#include <memory>

#include "timber/profiles/TreGeomVnRec.h"

class CArchive;
class CDialog;
class CZebPrintFile;

class CPelmGeomRec : public CTreGeomVnRec {
  DECLARE_SERIAL(CPelmGeomRec)

 public:
  CPelmGeomRec();
  ~CPelmGeomRec() override;

  void CopyFrom(CVnRecord* other) override;
  // A stored or restored timber type (28 to 31) stays: every one is this
  // class's.
  void OnAttached(BOOL loadingOrUndoing) override;
  // An edit of the type to a timber type is taken as it is.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  static BOOL IsTimberType(int type) { return type >= 28 && type <= 31; }

  // 0 with a timber profile, else 1650.
  virtual UINT CheckGeometry();
  // The geometry's table of the printout (with the profile's constants when
  // asked) and the section drawing.
  virtual void PrintGeometry(CZebPrintFile* file, BOOL withConstants);
  // Unless the flag is set: the geometry form with the section drawing
  // beside it and the geometry's clipboard format. TRUE.
  virtual BOOL SetupChangeView(CVnChangeView* link, BOOL flag);
  // The constants dialog of the profile, or none without one.
  virtual std::unique_ptr<CDialog> CreateProfileDialog();

  // The image of the list's tree item: geometry type x 3 - 70.
  int GetListImage();
  void RefreshListIcon();

 protected:
  explicit CPelmGeomRec(int classKind);
};
