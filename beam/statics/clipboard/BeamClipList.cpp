/*
 * Gives a record list its clipboard side: the first view link with its formats, and a paste that
 * reads the stream twice. PasteStream runs the derived class's ReadStream as a trial and then for
 * real. BeginReadStream serves both reads, leaving the record count in m_nStreamCount on the trial
 * so that PasteStream can ask about surplus records before the list is emptied.
 */
#include "beam/statics/clipboard/BeamClipList.h"

#include "beam/statics/BeamRoot.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/clipboard/ClipTrialScope.h"
#include "beam/statics/clipboard/ReplacedReferences.h"
#include "beam/statics/model/DeletionQuestionScope.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "framework/data/undo/UserAction.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

IMPLEMENT_DYNAMIC(CBeamClipList, CVnRecordList)

CBeamClipList::CBeamClipList(const char* inputView, int inputCheck)
    : m_pszInputView(inputView), m_nInputCheck(inputCheck) {}
CBeamClipList::~CBeamClipList() = default;

std::unique_ptr<CZebTreeNode> CBeamClipList::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListNode>();
}

CVnChangeView* CBeamClipList::GetChangeView(int index, BOOL existingOnly) {
  // Looks without creating first, so that the input view and the formats are added just once, when
  // link 0 is made.
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0)
    return link ? link : CVnRecordList::GetChangeView(index, existingOnly);
  link = CVnRecordList::GetChangeView(index, FALSE);
  SetBeamLink(link, m_pszInputView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
  AddClipFormats(link);
  return link;
}

void CBeamClipList::AddClipFormats(CVnChangeView*) {}

void CBeamClipList::AddClipTemplates(CVnChangeView* link, std::initializer_list<BeamClipFormat> formats) {
  for (BeamClipFormat format : formats) {
    if (UINT id = GetBeamClipFormat(format)) link->AddTemplate(id);
  }
}

BOOL CBeamClipList::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CBeamClipList::CanPasteForLink(CVnChangeView*) { return TRUE; }

DWORD CBeamClipList::GetCalcFlags() {
  CBeamRoot* root = GetBeamRoot(this);
  return root ? root->CheckInput(m_nInputCheck, 0) : 0;
}

std::int32_t CBeamClipList::BeginReadStream(CArchive& ar, BOOL all, BOOL trial, std::uint64_t leastBytesEach,
                                            std::unique_ptr<CClipTrialScope>& trialScope) {
  std::int32_t count = 1;
  if (all) {
    ar >> count;
    // Must come before the cast below, which would turn a negative count into a huge unsigned one.
    if (count < 0) ThrowArchiveException(CArchiveException::badIndex);
    // With a count of 3 and 40 bytes each, 120 bytes must be left; a false count so fails before
    // the list is emptied.
    ar.RequireBytes(static_cast<std::uint64_t>(count) * leastBytesEach);
  }
  if (trial) {
    trialScope = std::make_unique<CClipTrialScope>(this);
    m_nStreamCount = count;
  }
  if (!trial && all && GetRecordCount() > 0) RemoveAll(0, nullptr);
  return count;
}

BOOL CBeamClipList::PasteStream(const std::vector<BYTE>& bytes, BOOL all) {
  if (!ReadBeamClipBytes(bytes, [&](CArchive& ar) { ReadStream(ar, all, TRUE); })) return FALSE;
  CUserAction action(GetZebDocument(), CUserAction::kPasteName);
  std::unique_ptr<CReplacedReferences> references;
  if (all) {
    // The stream's records take the places of the list's: a record beyond
    // them goes as a deleted one goes (what uses it asked about once, Cancel
    // refusing the paste), and what pointed to a record that stays points
    // to the pasted one of its place.
    CDeletionQuestionScope questions;
    // A stream of 2 records pasted over a list of 5 asks about indexes 2, 3 and 4; a stream at
    // least as long as the list asks nothing.
    for (int i = m_nStreamCount; i < GetRecordCount(); ++i) {
      if (!CanEditRecord(GetRecordAt(i))) {
        action.Abort();
        return FALSE;
      }
    }
    // Made while the old records are still in the list, since the second read removes them.
    references = std::make_unique<CReplacedReferences>(this);
  }
  if (!ReadBeamClipBytes(bytes, [&](CArchive& ar) { ReadStream(ar, all, FALSE); })) {
    action.Abort();
    return FALSE;
  }
  if (references) references->TakeOver();
  return TRUE;
}
