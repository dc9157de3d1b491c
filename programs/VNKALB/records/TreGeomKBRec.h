#pragma once
// A timber cross-section of the timber beam (kind 28 "Pelmora"; the
// rectangular kinds 29-31 are its subclass). Its section values come from
// the chosen profile of the tables, turned by the section's rotation about
// the bar axis (column 10: 0, 90, 180, 270 degrees as 0-3): column 2 the
// area (mm2), 3 and 4 the second moments of area (mm4), 5 and 6 the
// section moduli (mm3); at rotation 0 columns 4 and 6 belong to the
// profile's strong axis, which the statics bend about. Names are unique in
// the list: a name in use is refused whether typed or set by a user edit
// otherwise, since spans find their sections by name.

#include "timber/profiles/TreGeomVnRec.h"

class CTreGeomKBRec : public CTreGeomVnRec {
  DECLARE_SERIAL(CTreGeomKBRec)

 public:
  static constexpr int kKind = 28;
  static constexpr int kColRotation = kColSectionNumber;
  // Message of a section without a timber profile.
  static constexpr UINT kNoProfileText = 3000;

  CTreGeomKBRec();
  ~CTreGeomKBRec() override;

  // Column 8 set: the other sections lose the mark; a name in use is
  // refused (27459); a new kind (the record that replaced the section of
  // the old one) takes its tree picture; the rest goes to the profile
  // geometry.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // The base's copy, then the values of the other section as far as it has
  // them (standard mark, profile, rotation).
  void CopyFrom(CVnRecord* other) override;
  // The base's (the profile's name), then the section values from the
  // profile (the given one, else the chosen one) by the rotation.
  BOOL TakeProfilName(CProLibProfil* profile, DWORD flags, CObject* sender) override;
  // 3000 without a timber profile, else 0.
  UINT CheckData() override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // Under "Treprofil": the profile's name when it differs from the
  // section's, the section values with the rotation, and the profile's own
  // constants.
  void Print(CZebPrintFile* file) override;

  // --- Clipboard ---------------------------------------------------------------------------
  // Link 0 names the timber section's form with the section's drawing
  // below, and carries the one-section format and the section's picture by
  // its kind (20 for 28, 3 x kind - 37 for the others).
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // "ZEBW Kalbr En tverrsnitts-geometri": int32 kind, then WriteClip.
  CVnClipDataPtr CreateCopyData() override;
  // One section of that format is appended to the owning list.
  void PasteData(COleDataObject* data) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  // The section's row (name, area, second moments, moduli, standard mark,
  // rotation: grid columns 0, 2-6, 8 and 13), int32 the index of the
  // profile's table (-1 without a profile), then the profile's row.
  void WriteClip(CArchive& ar) override;
  // Reads what WriteClip wrote. A section that belongs to a list (not a
  // trial read) registers the profile as used by its document, points
  // column 9 at that entry and has the tables check the document.
  void ReadClip(CArchive& ar) override;
  // The picture of the kind's tree item.
  static int ImageOfKind(int kind);
  // The picture of the section's tree item set by its kind (when its link
  // is made).
  void UpdateTreeImage();

 protected:
  explicit CTreGeomKBRec(int classKind);
};
