#pragma once
// The cross-section geometries of the beam (data id 112 of the run record),
// in user order. Deleting a geometry that spans use asks whether those spans
// go too; the list copies and pastes all its geometries as one data group;
// and it remembers the kind its next new record is to have.

#include <vector>

#include "beam/statics/clipboard/BeamClipList.h"

class CArchive;
class CTGeomVnRec;
class CZebPrintFile;

class CTverrGeomKBList : public CBeamClipList {
  DECLARE_SERIAL(CTverrGeomKBList)

 public:
  CTverrGeomKBList();
  ~CTverrGeomKBList() override;

  // Asked before a geometry is deleted: spans that use it are deleted with
  // it when the user agrees (FALSE on Cancel).
  BOOL CanEditRecord(CVnRecord* record) override;
  // Every geometry under "ZEBW Lodmar Alle Tverrsnittsgeometrier": int32
  // count, then per geometry int32 kind and its row.
  CVnClipDataPtr CreateCopyData() override;
  // Takes the "all" format (replacing the list) or else the "one" format
  // (appending).
  void PasteData(COleDataObject* data) override;
  // A request for (-1, -1) while a kind is pending asks the factory for
  // (pending kind, 1).
  std::unique_ptr<CVnRecord> CreateRecord(int type, int column) override;

  // Appends the geometry of a one-geometry stream. The stream is read whole
  // before anything changes; a damaged one is reported and changes nothing.
  virtual BOOL PasteGeometry(const std::vector<BYTE>& bytes);
  // Appends a new geometry of the kind the beam offers, as one undo action
  // "Sett inn"; none when the user cancels the choice of kind.
  virtual CTGeomVnRec* NewGeometry();

  void SetPendingKind(int kind) { m_nPendingKind = kind; }
  int GetPendingKind() const { return m_nPendingKind; }
  // The first geometry of the kind, or none.
  CTGeomVnRec* FindByKind(int kind);
  void PrintAll(CZebPrintFile* file);

 protected:
  void ReadStream(CArchive& ar, BOOL all, BOOL trial) override;

 private:
  void AddClipFormats(CVnChangeView* link) override;

  int m_nPendingKind = -1;
};

// The kind of a new cross-section of the beam whose run record is given: 0
// for the generic beam (or no beam run record) without asking; otherwise the
// user's choice with "Rektangulær bjelke" preselected, through the
// application's chooser (CBeamAppHooks). FALSE when the user cancels (or
// nobody can ask).
BOOL ChooseGeometryKind(CObject* root, CTverrGeomKBList* list, int& kind);
