/*
 * Supplies what the form tests run on: a record with columns of several types and limits, a
 * document around it, dialog templates, and a fixture that puts the process into a known state.
 * The document's constructor makes the record its run record, and the grid info then points its
 * columns at that record and its list of targets. Set-up installs the message sink and the
 * Norwegian number settings for the whole process, so tear-down has to take them out again. Column
 * limits are shared by the record class too, which is why each set-up restores them.
 */
#include "framework/ui/tests/forms/FormTestSupport.h"

#include <map>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnMessages.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "platform/base/AppProfile.h"
#include "platform/base/StringTable.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/tests/TestPlatform.h"

IMPLEMENT_SERIAL(CFormTarget, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFormTarget)
IMPLEMENT_SERIAL(CFormRecord, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFormRecord)

void CFormTarget::DefineColumns(CVnDataExchange& ex) { DeclareStringColumn(ex, &m_name, 1, 0, 0, nullptr); }

void CFormRecord::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  // The int and float columns alone carry the fixed flags, so their 0..10 and 0..100 are real
  // limits; the zeros of the other columns stand without a flag and limit nothing.
  // RestoreFormLimits repeats this split and must change along with it.
  const WORD fixed = CVnColInfo::kFixedMin | CVnColInfo::kFixedMax;
  DeclareIntColumn(ex, &m_int, kFcInt, fixed, 0, "%i", 0, 0, 10, 0, 0);
  DeclareLongColumn(ex, &m_long, kFcLong, 0, 0, "%li", 0, 0, 0, 0, 0);
  DeclareFloatColumn(ex, &m_float, kFcFloat, fixed, 0, "%.2f", 0.0f, 0.0f, 100.0f, 0.0f, 0.0f);
  DeclareBoolColumn(ex, &m_bool, kFcBool, 0, 0, FALSE);
  DeclareStringColumn(ex, &m_text, kFcText, 0, 0, nullptr);
  DeclarePointerColumn(ex, &m_ptr, kFcPointer, 0);
  DeclareFloatColumn(ex, &m_util, kFcUtil, CVnColInfo::kUtilisation, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareIntColumn(ex, &m_free, kFcFree, 0, 0, "%i", 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_choice, kFcChoice, 0, 0, "%i", 0, 0, 0, 0, 0);
}

void CFormRecord::InitNew() {
  CVnRecord::InitNew();
  AddChildList(&m_targets);
}

std::unique_ptr<CVnRecord> CFormRecord::CreateListRecord(CVnRecordList*, int, int) {
  return std::make_unique<CFormTarget>();
}

// Accepts every edit and notes it. The low nine bits are masked off: flags of 0x1201 are noted as
// 0x1200.
BOOL CFormRecord::ValidateEdit(void*, DWORD flags, CObject*, int column) {
  m_edits.emplace_back(column, flags & ~DWORD{0x1FF});
  return TRUE;
}

CFormDocument::CFormDocument() {
  auto* root = new CFormRecord;
  SetRunRecord(root);
  root->AttachToList(nullptr);
}

// The list is handed no record and makes its own, found again through the returned position. The
// name is written straight into the field afterwards, so setting it announces no change.
CFormTarget* CFormDocument::AddTarget(const std::string& name) {
  CVnRecordList& list = Record()->m_targets;
  POSITION position = list.AddTail(nullptr, 0, nullptr);
  auto* target = static_cast<CFormTarget*>(list.GetAt(position));
  target->m_name = name;
  return target;
}

void CFormDocument::UpdateAllViews(CObject*, LPARAM hint, CObject*) { m_hints.push_back(hint); }

CFormSpreadInfo::CFormSpreadInfo(CFormDocument& document) {
  SetSource(document.Record());
  for (int column : {kFcInt, kFcLong, kFcFloat, kFcBool, kFcText, kFcUtil, kFcFree, kFcChoice})
    SetColumn(column, column, -1, nullptr);
  SetColumn(kFcPointer, kFcPointer, -2, &document.Record()->m_targets);
}

bool NorwegianIntl::Read(std::string_view section, std::string_view key, std::string& value) {
  static const std::map<std::string, std::string, std::less<>> intl = {
      {"sThousand", " "}, {"sDecimal", ","}, {"iTime", "1"}, {"sTime", ":"}, {"sShortDate", "dd.MM.yyyy"}};
  if (section != "Intl") return false;
  auto it = intl.find(key);
  if (it == intl.end()) return false;
  value = it->second;
  return true;
}

namespace {

// Order and ids matter here: the spin button 102 follows edit 101 because AUTOBUDDY pairs it with
// the control before it, GROUP on 109 opens the radio group, and 27138 is also the id of the
// string that replaces the text.
constexpr const char* kTestTemplates = R"(
DIALOG 31001 "Skjematest"
  FONT 8 "MS Sans Serif"
  RECT 0 0 260 200
  CONTROL Static -1 "&Heltall:" 7 9 60 8
  CONTROL Edit 101 "" 70 7 50 12 BORDER TABSTOP
  CONTROL msctls_updown32 102 "" 0 0 10 12 AUTOBUDDY ALIGNRIGHT ARROWKEYS
  CONTROL Static -1 "&Flyttall:" 7 25 60 8
  CONTROL Edit 103 "" 70 23 50 12 BORDER TABSTOP
  CONTROL Static -1 "&Tekst:" 7 41 60 8
  CONTROL Edit 104 "" 70 39 100 12 BORDER TABSTOP
  CONTROL Static -1 "&Valg:" 7 57 60 8
  CONTROL ComboBox 105 "" 70 55 60 60 DROPDOWNLIST TABSTOP
  CONTROL Static -1 "&Redigerbar:" 7 73 60 8
  CONTROL ComboBox 106 "" 70 71 60 60 DROPDOWN TABSTOP
  CONTROL Static -1 "&Liste:" 7 89 60 8
  CONTROL ListBox 107 "" 70 89 60 30 TABSTOP
  CONTROL Button 108 "Av&krysset" 7 125 80 10 AUTOCHECKBOX TABSTOP
  CONTROL Button 115 "Alternativer" 3 130 196 22 GROUPBOX
  CONTROL Button 109 "Alternativ &1" 7 139 60 10 AUTORADIOBUTTON GROUP TABSTOP
  CONTROL Button 110 "Alternativ &2" 70 139 60 10 AUTORADIOBUTTON
  CONTROL Button 111 "Alternativ &3" 133 139 60 10 AUTORADIOBUTTON
  CONTROL Static 27138 "erstattes" 7 155 80 8
  CONTROL Edit 113 "" 100 153 50 12 BORDER READONLY
  CONTROL ComboBox 114 "" 180 7 70 40 SIMPLE TABSTOP
  CONTROL Button 112 "&Bilde" 200 153 50 14 OWNERDRAW TABSTOP
  CONTROL Button 1 "OK" 140 180 50 14 DEFPUSHBUTTON TABSTOP GROUP
  CONTROL Button 2 "Avbryt" 200 180 50 14 PUSHBUTTON TABSTOP
END

DIALOG 31002 "Strekk"
  FONT 8 "MS Sans Serif"
  RECT 0 0 200 120
  CONTROL Edit 201 "" 7 7 100 12 BORDER TABSTOP
  CONTROL SPR32X30_SpreadSheet 202 "" 7 25 150 80
END

DIALOG 31003 "Tabell"
  FONT 8 "MS Sans Serif"
  RECT 0 0 200 120
  CONTROL SPR32X30_SpreadSheet 301 "" 0 0 200 120
END

DIALOG 31004 "Liste"
  FONT 8 "MS Sans Serif"
  RECT 0 0 200 154
  CONTROL Edit 401 "" 4 4 100 12 BORDER TABSTOP
  CONTROL SPR32X30_SpreadSheet 402 "" 4 24 150 104
  CONTROL Button 403 "Generer" 4 134 100 14 PUSHBUTTON TABSTOP
END
)";

}  // namespace

// The limits as the record class declares them (a test may have changed
// them for the whole class).
void RestoreFormLimits() {
  CFormRecord record;
  CVnRecordInfo* info = record.EnsureRecordInfo();
  const WORD fixed = CVnColInfo::kFixedMin | CVnColInfo::kFixedMax;
  for (int column : {kFcInt, kFcLong, kFcFloat, kFcUtil, kFcFree, kFcChoice}) {
    CVnColInfo* col = info->FindColumn(column);
    col->m_wFlags = static_cast<WORD>(col->m_wFlags & ~(CVnColInfo::kUserFlags | fixed));
    if (column == kFcInt || column == kFcFloat) col->m_wFlags |= fixed;
    // The column's type is not looked up; int, long and float values are all reset. If a test gave
    // kFcInt a user maximum of 5, its flag is dropped and the value is 0 again, leaving the fixed
    // 0..10.
    col->SetIntUserMin(0);
    col->SetIntUserMax(0);
    col->SetIntDefault(0);
    col->SetLongUserMin(0);
    col->SetLongUserMax(0);
    col->SetLongDefault(0);
    col->SetFloatUserMin(0);
    col->SetFloatUserMax(0);
    col->SetFloatDefault(0);
  }
}

void FormFixture::SetUp() {
  TempConfigHome::SetUp();
  RestoreFormLimits();
  EnsureTestPlatform("qv_framework_ui_tests");
  m_sink.Install();
  SetApplicationProfile("KVL\\QVINT\\Duvaru\\TEST_32", "TEST");
  SetWindowsProfileSource(&m_intl);
  // The settings are read from the profile source, so the source must be in place before they are
  // loaded.
  CVnCountrySettings::Instance().LoadIntlSettings();
  ASSERT_TRUE(CDialogTemplate::AddTemplates(kTestTemplates));
}

void FormFixture::TearDown() {
  m_sink.Remove();
  // m_intl is a member of the fixture, so the source must be dropped before it goes. The settings
  // object is shared and keeps the Norwegian values until it is loaded again without the source.
  SetWindowsProfileSource(nullptr);
  CVnCountrySettings::Instance().LoadIntlSettings();
  ClearApplicationProfile();
  TempConfigHome::TearDown();
}

BOOL CEveryControlDialog::Open() {
  if (!Create(kEveryControlForm)) return FALSE;
  ShowWindow(SW_SHOW);
  return ActivateWindow(this);
}

LRESULT CEveryControlDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Counts the refusal and still passes the message on, so the dialog behaves as it would without
  // the count.
  if (message == VNM_INPUTREJECTED) ++beeps;
  return CVnDialog::DefWindowProc(message, wParam, lParam);
}
