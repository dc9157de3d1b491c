/*
 * Links a rectangular timber table to its view and clipboard formats, and moves its rows to and
 * from the clipboard. Copying writes this table; pasting is handed to the run record, from which
 * CTreProfilTransfer finds the target by the path in the stream. That paste then calls back into
 * the target list for each row.
 */
#include "timber/profiles/_Rekt_Tre_Tabell.h"

#include "framework/data/binding/VnChangeView.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibViewClasses.h"
#include "timber/profiles/TimberClipboard.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/TreProfilTransfer.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

IMPLEMENT_SERIAL(C_Rekt_Tre_Tabell, CTreProfilTabell, VERSIONABLE_SCHEMA | 510)

C_Rekt_Tre_Tabell::C_Rekt_Tre_Tabell() = default;
C_Rekt_Tre_Tabell::~C_Rekt_Tre_Tabell() = default;

BOOL C_Rekt_Tre_Tabell::SetupTableLink(CVnChangeView* link, int) {
  if (!link) return TRUE;
  link->SetLinkFlags(CVnChangeView::kAttachView);
  const CProLibViewClasses& classes = GetProLibViewClasses();
  if (classes.tableView) link->SetView(classes.tableView);
  if (classes.emptyView) link->SetFrame(classes.emptyView);
  // Every timber format is added, for tables and single profiles alike, while a profile's own link
  // gets just one.
  for (int f = 0; f < kTimberClipFormatCount; ++f) {
    if (UINT id = GetTimberClipFormat(static_cast<TimberClipFormat>(f))) link->AddClipboardFormat(id);
  }
  return TRUE;
}

CVnClipDataPtr C_Rekt_Tre_Tabell::CreateCopyData() {
  return CreateTimberClipData(CTimberClipboard::FormatOfTable(GetTableIndex(), TRUE),
                              [this](CArchive& ar) { CTreProfilTransfer::WriteTable(ar, this); });
}

void C_Rekt_Tre_Tabell::PasteData(COleDataObject* data) {
  CProLibProfilKjoringRec* root = CProLibProfilKjoringRec::FromObject(GetRunRecord());
  if (root) root->PasteData(data);
}

void C_Rekt_Tre_Tabell::ReadProfilFromArchive(CArchive& ar) {
  // The list makes the new record at its end first, and the row is then read into it.
  CVnRecord* record = GetAt(AddTail(nullptr, 0, nullptr));
  // The kind must be known before the static_cast below.
  if (!record || !record->IsKindOf(RUNTIME_CLASS(C_Rekt_Tre_Profil))) return;
  CTreProfilInfo_REKT info;
  info.BindProfil(GetOwnerRecord(), static_cast<C_Rekt_Tre_Profil*>(record));
  // If this throws, the new profile is already in the list; the caller's undo action has to take
  // it out.
  info.ReadRecords(ar);
}
