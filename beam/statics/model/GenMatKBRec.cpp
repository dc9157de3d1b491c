/*
 * Connects the material record to the clipboard, its view, the input check and the report.
 * Copying, pasting and printing all go through the grid description CGenMatKBInfo, so the same
 * rows serve all three.
 */
#include "beam/statics/model/GenMatKBRec.h"

#include "beam/statics/BeamRoot.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/clipboard/ClipTrialScope.h"
#include "beam/statics/grids/GenMatKBInfo.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/VnGroupInfo.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CGenMatKBRec, CGenMatVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CGenMatKBRec)

CGenMatKBRec::CGenMatKBRec() = default;
CGenMatKBRec::~CGenMatKBRec() = default;

CVnClipDataPtr CGenMatKBRec::CreateCopyData() {
  return CreateBeamClipData(kClipMaterial, [this](CArchive& ar) {
    CGenMatKBInfo info;
    info.Init(GetRunRecord());
    info.WriteRecords(ar);
  });
}

// Reads the data twice: first into a scratch material, then, if that succeeds, into the real one
// within a user action.
void CGenMatKBRec::PasteData(COleDataObject* data) {
  std::vector<BYTE> bytes;
  if (!GetBeamClipBytes(data, kClipMaterial, bytes)) return;
  // The stream is read into a scratch material first: a damaged one changes
  // nothing.
  BOOL read = ReadBeamClipBytes(bytes, [this](CArchive& ar) {
    CClipTrialScope trial(this);
    std::unique_ptr<CVnRecord> scratch = trial.Prepare(std::make_unique<CGenMatKBRec>());
    CGenMatKBInfo info;
    // Naming the base Init passes by any set-up of CGenMatKBInfo itself; the source and the two
    // columns are set by hand so that the rows land in the scratch record.
    info.CVnSpreadInfo::Init(GetRunRecord());
    info.SetSource(scratch.get());
    info.SetColumn(0, kColEModulus, -1, nullptr);
    info.SetColumn(1, kColDensity, -1, nullptr);
    info.ReadRecords(ar);
  });
  if (!read) return;
  // Opened only after the trial read, so unreadable data leaves no action behind. If the second
  // read still fails, the action is aborted.
  CUserAction action(GetZebDocument(), CUserAction::kPasteName);
  if (!ReadBeamClipBytes(bytes, [this](CArchive& ar) {
        CGenMatKBInfo info;
        info.Init(GetRunRecord());
        info.ReadRecords(ar);
      }))
    action.Abort();
}

// Asks for an existing link first, so that view and paste format are set only once, when the link
// at index 0 is made. Other indexes go to the base.
CVnChangeView* CGenMatKBRec::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CGenMatVnRec::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0)
    return link ? link : CGenMatVnRec::GetChangeView(index, existingOnly);
  link = CGenMatVnRec::GetChangeView(index, FALSE);
  SetBeamLink(link, kMaterialView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
  // A format of 0 means there is none to register.
  if (UINT format = GetBeamClipFormat(kClipMaterial)) link->AddTemplate(format);
  return link;
}

DWORD CGenMatKBRec::GetCalcFlags() {
  CBeamRoot* root = GetBeamRoot(this);
  return root ? root->CheckInput(CBeamRoot::kCheckMaterial, 0) : 0;
}

BOOL CGenMatKBRec::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CGenMatKBRec::CanPasteForLink(CVnChangeView*) { return TRUE; }

void CGenMatKBRec::Print(CZebPrintFile* file) {
  if (!file) return;
  CGenMatKBInfo info;
  info.Init(GetRunRecord());
  CVnSpreadPrintBinding binding(&info);
  // The material is a chapter of the report: its title is numbered, in the
  // contents and the running heading of its pages.
  const int group =
      file->AddGroup(&binding, BeamStrings::kMaterial, 0, 0, 0, 0, 0, CVnGroupInfo::kNumberedTitle);
  file->SetGroupColumn(group, 0, 1008, 1010, 1011, 0, 0);  // modulus of elasticity
  file->SetGroupColumn(group, 1, 1004, 1006, 1007, 0, 0);  // density
  // Must run before the method returns, since the binding and the grid description it points to
  // are locals.
  file->PrintGroups();
}
