/*
 * Handles the load-case list's input checks, view link, printed table and clipboard. Printing,
 * copying and pasting each build a CTPelmoKapSnittInfo on the root record, so the three share one
 * column layout. Pasting reads the clipboard bytes twice: first for the count alone, then, inside
 * a user action, into freshly made cases.
 */
#include "programs/VNPELM/records/TPelmoKapSnittList.h"

#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "programs/VNPELM/PelmoStrings.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoClipboard.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "programs/VNPELM/records/TPelmoKapSnittInfo.h"

IMPLEMENT_SERIAL(CTPelmoKapSnittList, CVnRecordList, 0)

CTPelmoKapSnittList::CTPelmoKapSnittList() = default;
CTPelmoKapSnittList::~CTPelmoKapSnittList() = default;

UINT CTPelmoKapSnittList::CheckEmpty() const {
  return GetRecordCount() == 0 ? PelmoStrings::kNoLoadCases : 0;
}

BOOL CTPelmoKapSnittList::CheckValid() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  return root && root->CheckInput(CPelmoAnalVnRec::kCheckLoadCases);
}

CVnChangeView* CTPelmoKapSnittList::GetChangeView(int index, BOOL existingOnly) {
  // The base is asked for an existing link first, so that the set-up below runs only for a link
  // made in this call.
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  link = CVnRecordList::GetChangeView(index, FALSE);
  if (index == 0 && link) {
    const CPelmoViewClasses& views = GetPelmoViewClasses();
    link->SetView(views.loadCaseView);
    link->SetFrame(views.sectionView);
    // Format 0 means that none is registered, and the link then gets no clipboard format.
    if (UINT format = GetPelmoClipFormat(kPelmoClipForces)) link->AddClipboardFormat(format);
    link->SetImage(26);
  }
  return link;
}

void CTPelmoKapSnittList::Print(CZebPrintFile* file) {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  if (!file || !root) return;
  CTPelmoKapSnittInfo info;
  info.Init(root);
  CVnSpreadPrintBinding binding(&info);
  const int table = file->AddTable(&binding, 1232, 0, 1234, 0, 1, 0);
  struct Column {
    int info;
    UINT description, header, choices;
  };
  // The printed order differs from the info order: My (info 2) stands before Mz (1), and Vy (4)
  // before Vz (3). Only the load-duration class, info 5, has a choices id.
  const Column columns[] = {{0, 1236, 1238, 0}, {2, 1240, 1242, 0}, {1, 1244, 1246, 0},
                            {4, 1248, 1250, 0}, {3, 1252, 1254, 0}, {5, 1256, 1258, 1259},
                            {6, 1264, 1266, 0}, {7, 1268, 1270, 0}};
  for (const Column& c : columns)
    file->AddTableColumn(table, c.info, c.description, 0, c.header, 0, 0, c.choices, 0);
  file->PrintTables();
}

BOOL CTPelmoKapSnittList::CanCopyForLink(CVnChangeView*) { return GetRecordCount() > 0; }
BOOL CTPelmoKapSnittList::CanPasteForLink(CVnChangeView*) { return TRUE; }

CVnClipDataPtr CTPelmoKapSnittList::CreateCopyData() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  if (!root) return nullptr;
  return CreatePelmoClipData(kPelmoClipForces, [root](CArchive& ar) {
    CTPelmoKapSnittInfo info;
    info.Init(root);
    info.WriteRecords(ar);
  });
}

void CTPelmoKapSnittList::PasteData(COleDataObject* data) {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  std::vector<BYTE> bytes;
  if (!root || !GetPelmoClipBytes(data, kPelmoClipForces, bytes)) return;
  // The rows' capacity values are read through each case's capacity record,
  // which a case gets when it joins the list: the cases are made first, the
  // stream is read into them, and a stream that cannot be read takes the
  // whole step back.
  std::int32_t count = 0;
  // Reads just the leading count, before the list is touched, so a negative count or one above
  // kMaxPastedCases leaves the document as it was. This depends on the record stream starting with
  // its count.
  if (!ReadPelmoClipBytes(bytes, [&count](CArchive& ar) {
        ar >> count;
        if (count < 0 || count > kMaxPastedCases) throw CArchiveException(CArchiveException::badIndex);
      }))
    return;
  // Without a recorded action nothing could take a broken read back.
  CUserAction action(GetZebDocument(), CUserAction::kPasteName);
  if (!action.IsRecording()) return;
  if (GetRecordCount() > 0) RemoveAll(0, nullptr);
  // No record is passed, so the list makes each case itself. A count of 0 is accepted and leaves
  // the list empty.
  for (int i = 0; i < count; ++i) AddTail(nullptr, 0, nullptr);
  const BOOL read = ReadPelmoClipBytes(bytes, [root](CArchive& ar) {
    CTPelmoKapSnittInfo info;
    info.Init(root);
    info.ReadRecordsReplace(ar);
  });
  if (read) return;
  // Only the owner of the action may abort it. Here that undoes both the removal of the old cases
  // and the adding of the new ones, and the function returns normally.
  if (action.OwnsAction()) {
    action.Abort();
    return;
  }
  // The paste joined the user action around it (the tree's paste), which
  // takes the whole action back.
  throw CArchiveException(CArchiveException::genericException);
}
