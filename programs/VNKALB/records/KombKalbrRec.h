#pragma once
// A load combination of the timber beam. Its load-duration class is the
// largest class of the load cases its rows name (a load case that names a
// source load case in its column 1 counts with the source's class); the
// design run gives it to the bars' capacity records of the combination.

#include "beam/statics/combinations/KombKBRec.h"

class CKombKalbrRec : public CKombKBRec {
  DECLARE_SERIAL(CKombKalbrRec)

 public:
  // Links 6-8: the design pages of an ultimate combination (utilisations,
  // details, design strengths); none for another combination.
  static constexpr int kUtilisationPage = 6;
  static constexpr int kDetailsPage = 7;
  static constexpr int kStrengthsPage = 8;

  CKombKalbrRec();
  ~CKombKalbrRec() override;

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // Link 6: the design node of the combination (CDimTreKombItemNode, made
  // by its class name, which the program's tree brings in); links 7 and 8:
  // plain item nodes; others the beam's.
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // The design pages show while the document holds design results (bit 8).
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  BOOL IsUltimate() { return GetKind() == CombinationKind::kUltimate; }
  // The beam's printout; for an ultimate combination then the spans'
  // Leff/L and zg.
  void Print(CZebPrintFile* file, BOOL explanations) override;

  // --- Clipboard ---------------------------------------------------------------------------
  // An ultimate combination: "ZEBW Kalbr En trekombinasjon", its stream;
  // another: the beam's format.
  CVnClipDataPtr CopyToClipboard() override;
  // The beam's one-combination format goes to the beam; in a design
  // document the timber one-combination format is appended by the list.
  void PasteFromClipboard(COleDataObject* data) override;
  // The beam's stream; for an ultimate combination then the spans' lateral
  // buckling data of the combination: the record stream of one row per
  // span with Leff/L and zg (mm) of the span's capacity record of the
  // combination.
  void WriteClip(CArchive& ar) override;
  // Reads what WriteClip wrote; the spans' data only from a timber stream
  // (ReadingTimberStream), and into as many spans as both have.
  void ReadClip(CArchive& ar) override;
  // Set while a list reads a stream of the timber formats.
  static BOOL ReadingTimberStream();
  static void SetReadingTimberStream(BOOL timber);

  // The largest class over the rows (list 120); 0 without rows.
  static int GetLoadDurationClass(CVnRecord* combination);
  // The class of the row's load case, or of the case that load case names
  // in its column 1 (working load cases name their source); 0 without one.
  static int GetRowDurationClass(CVnRecord* row);
};
