#pragma once
// The load cases of the beam (data id 117 of the run record), in user
// order. The list keeps the one computed self-weight case of a document equal
// to the weight of the spans' cross-sections, asks the combinations whether a
// load case may leave them and the load cases whether loads on a deleted
// span may go, and copies and pastes its cases as data groups.

#include <functional>
#include <vector>

#include "beam/statics/clipboard/BeamClipList.h"

class CArchive;
class CEgenLastKBRec;
class CLastKBRec;
class CLastKBInfo;
class CStavVnElem;
class CZebPrintFile;
struct CRuntimeClass;

class CLasterKBList : public CBeamClipList {
  DECLARE_SERIAL(CLasterKBList)

 public:
  CLasterKBList();
  ~CLasterKBList() override;

  // --- Overrides -------------------------------------------------------------------
  // Asked before a load case is cut or deleted: the combinations that use it
  // confirm its removal (FALSE on Cancel).
  BOOL CanEditRecord(CVnRecord* record) override;
  // CopyToClipboard and PasteFromClipboard.
  CVnClipDataPtr CreateCopyData() override;
  void PasteData(COleDataObject* data) override;

  // --- Operations of the load-case list ---------------------------------------------
  // "ZEBW Lodmar Alle Lasttilfeller": int32 count, then per case int32
  // self-weight marker, its row and (marker 0) its single loads.
  virtual CVnClipDataPtr CopyToClipboard();
  // The "all" format replaces the list; else the "one" format appends.
  virtual void PasteFromClipboard(COleDataObject* data);
  // The load-case chapter of the report: the heading "Lasttilfeller", then
  // every load case, the explanation of the table columns after the last
  // table only.
  virtual void PrintAll(CZebPrintFile* file);
  // Printed after a load case's heading; nothing here (the timber program
  // prints the load-duration class).
  virtual void PrintLoadCaseExtra(CZebPrintFile* file, CLastKBInfo* info);
  // The view class of one load case.
  virtual const CRuntimeClass* GetItemViewClass();
  // Appends the load case of a one-load-case stream. The stream is read whole
  // before anything changes; a damaged one is reported and changes nothing.
  virtual BOOL PasteOneFromHandle(const std::vector<BYTE>& bytes);
  // Asked before a span is deleted: whether the loads on it may go (0 when
  // the user cancels the deletion).
  virtual int ConfirmSpanDeletion(CStavVnElem* bar);
  // The same question of the loads the test picks (none of the computed
  // self-weight, which follows the spans itself), which lose their place
  // otherwise than by a span's deletion: asked once, Yes deletes them, No
  // keeps them; 0 when the user cancels.
  int ConfirmLoadsGoing(const std::function<BOOL(CVnRecord*)>& going);
  // The place of a span that a paste is about to give the beam: where it
  // starts (mm from the beam's start) and how long it is.
  struct SpanPlace {
    double start = 0.0;
    double length = 0.0;
  };
  // Asked before a paste replaces the spans by spans of these places (the
  // beam then ending at beamEnd), the pasted span of a number taking over
  // the loads of the span of that number where they stand on it: the loads
  // of a span that goes, and those that pass their checks now and will not
  // on the span of their number, are asked about (ConfirmLoadsGoing). 0
  // when the user cancels.
  int ConfirmNewSpans(const std::vector<SpanPlace>& spans, double beamEnd);

  // --- The computed self-weight case -----------------------------------------------
  CEgenLastKBRec* FindSelfWeightCase();
  BOOL HasSelfWeightCase() { return FindSelfWeightCase() != nullptr; }
  // Appends the case "Beregnet egenvekt" with its loads, as one undo action
  // "Sett inn"; 0 (the list unchanged) when one exists or its loads cannot be
  // computed.
  int AddSelfWeightCase();
  // Removes it as one undo action "Slett"; 0 when there is none.
  int DeleteSelfWeightCase();
  // The case's loads made anew, one per span: 1 when the density is valid
  // and every span got its load; 0 without the case.
  virtual int RecomputeSelfWeight();
  // The case brought in line with the spans, their cross-sections and the
  // material where its loads differ from what RecomputeSelfWeight makes
  // (CEgenLastKBRec::AlignWithBars: each span's load kept and given the
  // weight of now, the loads of spans that came or went made or removed):
  // 1 when it changed, 0 when it matched already (and nothing was written)
  // or there is no case. The run record calls it at the end of every user
  // action (CLodviVnRec::AlignDerivedInputs).
  int AlignSelfWeight();

 private:
  void AddClipFormats(CVnChangeView* link) override;
  void ReadStream(CArchive& ar, BOOL all, BOOL trial) override;
};
