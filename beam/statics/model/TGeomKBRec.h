#pragma once
// The generic cross-section of the continuous beam (kind 0, "Generelt
// tverrsnitt"): the user gives A and I directly. Names are unique in the
// geometry list, and at most one geometry is the standard one.

#include "beam/statics/model/TGeomVnRec.h"

class CTGeomKBRec : public CTGeomVnRec {
  DECLARE_SERIAL(CTGeomKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  CTGeomKBRec();
  ~CTGeomKBRec() override;

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // One geometry under "ZEBW Lodmar En Tverrsnittsgeometri": int32 kind,
  // then the geometry's row.
  CVnClipDataPtr CreateCopyData() override;
  // Appends the geometry of the one-geometry format to the owning list.
  void PasteData(COleDataObject* data) override;
  // 1 when the data is complete.
  DWORD GetCalcFlags() override;
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // Copies columns 0 to 8 of the other geometry.
  void CopyFrom(CVnRecord* other) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;

  // The geometry as one row of a grid description over columns 0 to 7 (the
  // standard flag is not copied).
  void WriteClip(CArchive& ar) override;
  void ReadClip(CArchive& ar) override;
  void Print(CZebPrintFile* file) override;

  // --- What every section class of the beam's programs does alike ------------------------
  // (The programs' own section classes stand on the profile geometry, not
  // on this class, and call these.)
  // Fills a section's new link 0: the upper view over the lower frame (or
  // view) with its flags, and the one-section clipboard format when it has
  // an id. The link; none stays none.
  static CVnChangeView* FillSectionLink(CVnChangeView* link, const char* viewClass, const char* frameClass,
                                        DWORD frameFlags, UINT format);
  // One section under the format id: int32 kind, then its WriteClip.
  static CVnClipDataPtr CreateSectionCopyData(CTGeomVnRec* section, UINT format);
  // The format's data, when the data object offers it, is appended to the
  // section's owning list.
  static void PasteSectionData(CTGeomVnRec* section, COleDataObject* data, UINT format);
};
