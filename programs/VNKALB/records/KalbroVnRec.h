#pragma once
// The run record of a timber beam document (the root below which every
// record of VNKALB's documents hangs). In a timber design document (beam
// kind 4) it is the factory of the timber records: by list id it makes the
// timber lists, records and the section points' administrator, so that the
// continuous beam's statics work on timber subclasses. It also adjusts the
// columns of the timber records, offers the timber section kinds, names the
// design views, adds the timber table check to the input check, and carries
// the steps of the design run: the design section forces, the ultimate
// checks of every bar, and the largest utilisations per bar and section
// point. A statics-only document (kind 0) behaves as the beam's run record
// everywhere.
//
// Beside the beam's lists it keeps the used-profile list 710.

#include <memory>
#include <utility>
#include <vector>

#include "beam/statics/LodviVnRec.h"

class CTreGeomVnRec;

class CKalbroVnRec : public CLodviVnRec {
  DECLARE_SERIAL(CKalbroVnRec)

 public:
  // Data ids of the timber result lists that records further down ask the
  // run record for.
  static constexpr int kBarMaxima = 1313;
  static constexpr int kSectionMaxima = 1314;
  // Messages of the design run.
  static constexpr UINT kNoSectionForces = 3001;
  static constexpr UINT kNoUltimateCheck = 3002;

  CKalbroVnRec();
  ~CKalbroVnRec() override;

  // --- Overrides of records ------------------------------------------------------------
  // The beam's lists, then list 710.
  void InitNew() override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  // Index 0 the timber main geometry, 5 the design summary, 6 and above
  // empty views; the rest the beam's.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;

  // --- Overrides of the beam's run record ---------------------------------------------
  void DeclareSubRecordFields(CVnDataExchange& exchange, CVnRecord* record, int recordType) override;
  std::unique_ptr<CVnRecordList> CreateList(int dataId) override;
  std::unique_ptr<CAppAdministrator> CreateAdministrator(int dataId) override;
  BOOL IsDesignModel() override;
  // A tree this program writes: a statics (0) or timber design (4) beam,
  // with its calculation record, printout contents and material of that
  // kind and its first support.
  BOOL CheckLoadedTree() override;
  // The beam's check, then (modes 0 and 11) whether every section's table
  // suits the material; mode 0 shows each mismatch, in list order.
  BOOL CheckInput(int mode, int index) override;
  int GetBarSectionKind(int barIndex) override;
  UINT GetGeometryClipFormat() override;
  UINT GetColumnClipFormat() override;
  void AddGeometryClipFormats(CVnChangeView* link) override;
  void AddColumnClipFormats(CVnChangeView* link) override;
  BOOL GetGeometryClipData(COleDataObject* data, std::vector<BYTE>& bytes, BOOL& all) override;
  BOOL GetColumnClipData(COleDataObject* data, std::vector<BYTE>& bytes, BOOL& all) override;
  void AddGeometryTypeChoices(std::vector<std::pair<int, UINT>>& choices, int column) override;

  // --- The design run -----------------------------------------------------------------------
  // The table mismatches of the sections against the material (string ids,
  // in list order); none without a material.
  std::vector<UINT> CollectTableMismatches();
  // For every bar: its section points' design forces cleared, then (while
  // every earlier bar succeeded) built for the combination (none: all).
  // TRUE when every bar succeeded.
  BOOL BuildDesignSectionForces(CVnRecord* combination, int index);
  // The member check of every bar while every earlier bar succeeded;
  // repeat tells whether sizing increased a section.
  BOOL CheckUltimateLimitStates(CVnRecord* combination, int index, BOOL sizing, BOOL& repeat);
  // The largest utilisations of every bar and section point. TRUE.
  BOOL CollectBarUtilisations();

  CVnRecordList* GetUsedProfiles() const { return m_pUsedProfiles; }

 private:
  BOOL IsTimber() { return GetBeamKind() == kTimberBeam; }

  CVnRecordList* m_pUsedProfiles = nullptr;
};

// The object as a timber beam run record, or none.
CKalbroVnRec* AsKalbroVnRec(CObject* object);
