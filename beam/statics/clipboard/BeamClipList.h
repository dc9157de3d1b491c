#pragma once
// The base of the beam's input lists whose records go to the clipboard as
// data groups (load cases, combinations, cross-section geometries,
// columns). A paste reads its stream twice: first into scratch records, so
// that a damaged stream is found out before anything changes, then into the
// list in one undo action "Lim inn". The list's first view link is its input
// view, and the list answers the run record's input check of its records.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "beam/statics/clipboard/BeamClipboard.h"
#include "framework/data/VnRecordList.h"

class CArchive;
class CClipTrialScope;

class CBeamClipList : public CVnRecordList {
  DECLARE_DYNAMIC(CBeamClipList)

 public:
  ~CBeamClipList() override;

  // A list node.
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // Link 0, when it is made, names the list's input view and takes the
  // list's clipboard formats (AddClipFormats).
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  // The run record's input check of the list.
  DWORD GetCalcFlags() override;

  // Reads a stream of records: with all, an int32 count first, and the list
  // is replaced; else one record is appended. The stream is read once into
  // scratch records first; only a stream read completely changes the list,
  // in one undo action. FALSE (after the message) otherwise. The records
  // of a list replaced stand for those of their places: what pointed to
  // the list's record of an index points to the pasted one; a record beyond
  // the stream's is given up as its deletion gives it up (its questions
  // asked; FALSE on Cancel).
  BOOL PasteStream(const std::vector<BYTE>& bytes, BOOL all);

 protected:
  CBeamClipList(const char* inputView, int inputCheck);

  // The clipboard formats the input view's link offers; none here.
  virtual void AddClipFormats(CVnChangeView* link);
  // Reads the stream's records, into scratch records for a trial.
  virtual void ReadStream(CArchive& ar, BOOL all, BOOL trial) = 0;

  // The start of ReadStream: the number of records to read (1, or with all
  // the stream's count, which must leave at least leastBytesEach bytes per
  // record in the stream). A trial opens its scope of scratch records;
  // otherwise a stream of all records empties the list.
  std::int32_t BeginReadStream(CArchive& ar, BOOL all, BOOL trial, std::uint64_t leastBytesEach,
                               std::unique_ptr<CClipTrialScope>& trialScope);
  // Adds the ids of the formats (those the application registered) to the link.
  static void AddClipTemplates(CVnChangeView* link, std::initializer_list<BeamClipFormat> formats);

 private:
  const char* m_pszInputView;
  int m_nInputCheck;
  // The record count of the stream the last trial read.
  std::int32_t m_nStreamCount = 0;
};
