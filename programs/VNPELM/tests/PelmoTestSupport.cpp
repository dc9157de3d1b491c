/*
 * Gives tests a cross-section document without a window and fills it through its records as user
 * edits would. SetUp readies the platform, then the message sink, then the document, and TearDown
 * takes the document away before the sink. The setters reach their records through the document's
 * root at each call, so they work on the current document after NewDocument has replaced it.
 * Calculate runs the command with a hook that answers its dialog.
 */
#include "programs/VNPELM/tests/PelmoTestSupport.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/tests/TestPlatform.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerRec.h"
#include "programs/VNPELM/records/TPelmoKapSnittRec.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

// Compares whole texts, so a message whose text was completed with values before it was shown is
// not counted.
int CRecordingSink::Count(UINT id) const {
  const std::string text = LoadString(id);
  int n = 0;
  for (const std::string& t : texts) n += t == text ? 1 : 0;
  return n;
}

void PelmoDocTest::SetUp() {
  TempConfigHome::SetUp();
  EnsureTestPlatform("VNPELM");
  SetProgramStringTable("VNPELM");
  ASSERT_EQ(m_sink, nullptr) << "set up once per test";
  m_sink = std::make_unique<CRecordingSink>();
  NewDocument();
}

void PelmoDocTest::TearDown() {
  // Clears a hook that a test may have left behind, before the document goes.
  CDialog::SetModalHook(nullptr);
  m_doc.reset();
  m_sink.reset();
  TempConfigHome::TearDown();
}

void PelmoDocTest::NewDocument() {
  // The old document goes before the list is cleared, so that messages from its end are forgotten
  // too.
  m_doc.reset();
  m_sink->texts.clear();
  m_doc = std::make_unique<CVnPelmoDoc>();
  ASSERT_TRUE(m_doc->OnNewDocument());
}

CPelmoAnalVnRec* PelmoDocTest::Root() const { return m_doc->GetPelmoRoot(); }
CPelmStavElem* PelmoDocTest::Member() const { return Root()->GetMember(); }

void PelmoDocTest::SetMaterial(int type, int strengthClass, int climateClass) {
  CTreMaterVnRec* material = Root()->GetMaterial();
  if (material->GetTimberType() != type) {
    material->EditIntOrBool(type, VNCF_USER_EDIT, nullptr, CTreMaterVnRec::kColTimberType);
    // Fetched again after the change of type, so that the classes go into the record the root
    // holds now.
    material = Root()->GetMaterial();
  }
  material->EditIntOrBool(strengthClass, VNCF_USER_EDIT, nullptr, CTreMaterVnRec::kColStrengthClass);
  material->EditIntOrBool(climateClass, VNCF_USER_EDIT, nullptr, CTreMaterVnRec::kColClimateClass);
}

// Millimetres become metres: 198 gives 0.198. The name does not follow from the dimensions;
// another size keeps "48x198" unless a name is passed. The profile is kept in m_profiles so that
// it outlives the document that selected it.
void PelmoDocTest::SetSection(float h, float b, const std::string& name) {
  auto profile = std::make_unique<C_Rekt_Tre_Profil>();
  profile->SetString(name, CProLibProfil::kColName);
  profile->SetFloat(h / 1000.0f, C_Rekt_Tre_Profil::kColHeight);
  profile->SetFloat(b / 1000.0f, C_Rekt_Tre_Profil::kColWidth);
  profile->ComputeConstants();
  ASSERT_TRUE(Root()->GetGeometry()->SelectProfil(profile.get()));
  m_profiles.push_back(std::move(profile));
}

void PelmoDocTest::SetMember(float span, float lky, float lkz, float llt) {
  CPelmStavElem* member = Member();
  member->EditFloat(span, VNCF_USER_EDIT, nullptr, CStavVnElem::kColLength);
  const struct {
    float length;
    int check, column;
  } checks[] = {{lky, CTreStavVnElem::kColCheckY, CTreStavVnElem::kColLengthY},
                {lkz, CTreStavVnElem::kColCheckZ, CTreStavVnElem::kColLengthZ},
                {llt, CTreStavVnElem::kColCheckLt, CTreStavVnElem::kColLengthLt}};
  for (const auto& c : checks) {
    // Zero still switches a check on. With -1 the check goes off and its stored length stays as it
    // was.
    member->EditIntOrBool(c.length >= 0.0f, VNCF_USER_EDIT, nullptr, c.check);
    if (c.length >= 0.0f) member->EditFloat(c.length, VNCF_USER_EDIT, nullptr, c.column);
  }
}

CTPelmoKapSnittRec* PelmoDocTest::AddCase(float n, float my, float vz, int loadClass, int before) {
  CVnRecordList* cases = Root()->GetLoadCaseList();
  // An index of 0 puts the case first; the default -1 appends it.
  POSITION position = before >= 0 ? cases->InsertBeforeIndex(before, nullptr, 0, nullptr)
                                  : cases->AddTail(nullptr, 0, nullptr);
  auto* record = dynamic_cast<CTPelmoKapSnittRec*>(cases->GetAt(position));
  if (!record) return nullptr;
  record->EditFloat(n, VNCF_USER_EDIT, nullptr, CTreKapTverrRec::kColN);
  record->EditFloat(my, VNCF_USER_EDIT, nullptr, CTreKapTverrRec::kColMy);
  record->EditFloat(vz, VNCF_USER_EDIT, nullptr, CTreKapTverrRec::kColVz);
  if (CTreKapStavRec* capacity = record->GetMemberCapacity())
    capacity->EditIntOrBool(loadClass, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLoadClass);
  return record;
}

// Null stands for a missing result list as well as for a record of another class.
CTreKapStavResult* PelmoDocTest::Result(int index) const {
  CVnRecordList* results = Root()->GetResultList();
  return results ? dynamic_cast<CTreKapStavResult*>(results->GetRecordAt(index)) : nullptr;
}

void PelmoDocTest::SetAutoSizing(BOOL on) {
  // Set directly on the first calculation record, not as a user edit like the other input.
  Root()->GetCalculationList()->GetRecordAt(0)->SetBool(on, CPelmoBerRec::kColAutoSizing);
}

void PelmoDocTest::Calculate(bool ok) {
  dialogsShown = 0;
  CScopedHook hook(&CDialog::SetModalHook, [this, ok](CDialog& dialog) {
    // An unexpected dialog fails the test but is still counted and closed, so the run does not
    // wait for an answer.
    EXPECT_EQ(dialog.GetTemplateId(), 131u);
    ++dialogsShown;
    dialog.EndDialog(ok ? IDOK : IDCANCEL);
  });
  m_doc->OnCalculateCommand();
}
