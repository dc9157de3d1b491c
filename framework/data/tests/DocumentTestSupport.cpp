/*
 * Supplies what document tests run on: small record types with the documents that hold them, an
 * application context and a message sink that log what is asked of them, and helpers for archive
 * bytes. CFileDocument::Add fills its records by column number, so it depends on the numbering
 * CFileItem declares. SaveToBytes turns a document into bytes and OpenBytes brings bytes back
 * through a template, while the byte builders let a test put such data together by hand. A
 * document opened this way can be given up through Discard.
 */
#include "framework/data/tests/DocumentTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

IMPLEMENT_SERIAL(CFileItem, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFileItem)
IMPLEMENT_SERIAL(CFileRoot, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFileRoot)
IMPLEMENT_SERIAL(CTestRunRecord, CKjoringRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_DYNCREATE(CFileDocument, CZebDocument)
IMPLEMENT_DYNCREATE(CRunDocument, CZebDocument)

int CFileItem::s_nFailOnStoreValue = -12345;
int CFileItem::s_nInstances = 0;

CFileItem::~CFileItem() { --s_nInstances; }

void CFileItem::DefineColumns(CVnDataExchange& ex) {
  // The numbers 0 to 4 identify the columns; CFileDocument::Add writes the value through 0 and the
  // name through 1, so renumbering must change both places.
  DeclareIntColumn(ex, &m_nValue, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareStringColumn(ex, &m_strName, 1, 0, 0, nullptr);
  DeclarePointerColumn(ex, &m_target, 2, 0);
  ex.GetRecordInfo()->AddColumn(3, std::make_unique<CVnColInfo>(CVnColInfo::kTime, MemberOffset(&m_time)));
  DeclareFloatColumn(ex, &m_fAmount, 4, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void CFileItem::Serialize(CArchive& ar) {
  // Throws before the base class writes this record, which simulates a full disk part way through
  // a save. Loading the same value is unaffected.
  if (ar.IsStoring() && m_nValue == s_nFailOnStoreValue) ThrowFileException(CFileException::diskFull);
  CVnRecord::Serialize(ar);
}

void CFileRoot::DefineColumns(CVnDataExchange& ex) {
  DeclareIntColumn(ex, &m_nCount, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CFileRoot::InitNew() {
  CVnRecord::InitNew();
  m_pFirst = new CVnRecordList;
  m_pFirst->SetOwned(TRUE);
  AddChildList(m_pFirst);
  m_pSecond = new CVnRecordList;
  m_pSecond->SetOwned(TRUE);
  AddChildList(m_pSecond);
}

// Both lists get the same record type whatever the arguments; the unchecked cast in
// CFileDocument::Add relies on it.
std::unique_ptr<CVnRecord> CFileRoot::CreateListRecord(CVnRecordList*, int, int) {
  return std::make_unique<CFileItem>();
}

void CTestRunRecord::InitNew() {
  CKjoringRecord::InitNew();
  m_pItems = new CVnRecordList;
  m_pItems->SetOwned(TRUE);
  AddChildList(m_pItems);
}

std::unique_ptr<CVnRecord> CTestRunRecord::CreateListRecord(CVnRecordList*, int, int) {
  return std::make_unique<CFileItem>();
}

// Only the message number is logged, without its parameters, and nothing is passed on to the base
// class.
LRESULT CScriptedDocument::SendMessageToViews(UINT message, WPARAM, LPARAM, CObject*) {
  m_messages.push_back(message);
  return 0;
}

void CScriptedDocument::UpdateAllViews(CObject*, LPARAM hint, CObject*) { m_hints.push_back(hint); }

CFileDocument::CFileDocument() {
  auto* root = new CFileRoot;
  SetRunRecord(root);
  root->AttachToList(nullptr);
}

CFileItem* CFileDocument::Add(CVnRecordList* list, int value, const std::string& name) {
  auto* item = static_cast<CFileItem*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
  item->SetInt(value, 0);
  item->SetString(name, 1);
  return item;
}

CRunDocument::CRunDocument() {
  auto* root = new CTestRunRecord;
  SetRunRecord(root);
  root->AttachToList(nullptr);
}

namespace {

// Registers a stand-in window for the life of the progress, so that value
// changes of the run test the cancel flag.
class CTestProgress : public CVnCalcProgress {
 public:
  // The address of a static int serves purely as a non-null window handle and must never be
  // dereferenced.
  CTestProgress() { GetAppContext().BeginCalcProgress(reinterpret_cast<CWnd*>(&s_window)); }
  ~CTestProgress() override { GetAppContext().EndCalcProgress(); }

 private:
  static inline int s_window = 0;
};

}  // namespace

std::unique_ptr<CVnCalcProgress> CTestAppContext::CreateCalcProgress(BOOL cancellable) {
  // One entry per request, so the size counts the progress windows and each value tells whether it
  // was cancellable.
  m_progressWindows.push_back(cancellable);
  return std::make_unique<CTestProgress>();
}

int CAnsweringSink::ShowMessageBox(const std::string& text, UINT type, UINT) {
  m_messages.push_back({text, type});
  // Scripted answers are used up from the front; with one answer queued, the first box gets it and
  // the second falls back to the default for its type.
  if (m_answers.empty()) return DefaultAnswer(type);
  const int answer = m_answers.front();
  m_answers.erase(m_answers.begin());
  return answer;
}

std::vector<std::string> CAnsweringSink::Texts() const {
  std::vector<std::string> texts;
  for (const Message& message : m_messages) texts.push_back(message.text);
  return texts;
}

void DocumentTest::SetUp() {
  SettingsTest::SetUp();
  setenv("TZ", "UTC", 1);
  // The C library takes up the changed TZ here, so local times do not depend on the machine.
  tzset();
}

void DocumentTest::TearDown() { SettingsTest::TearDown(); }

Bytes DocumentTest::ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields empty bytes, not an error.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DocumentTest::WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes DocumentTest::SaveToBytes(CZebDocument& document) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  SetArchiveDocument(ar, &document);
  document.Serialize(ar);
  // Closing flushes the archive's buffer into the memory file; reading the data earlier could miss
  // the end.
  ar.Close();
  return file.Data();
}

CVnDocument* DocumentTest::OpenBytes(CVnMultiDocTemplate& docTemplate, const Bytes& bytes,
                                     const std::string& name) {
  const std::string path = PathOf(name);
  WriteFile(path, bytes);
  return docTemplate.OpenDocumentFile(path.c_str());
}

void DocumentTest::Discard(CVnDocument* document) {
  // Null is accepted, so the result of a failed open can be passed straight in; a document without
  // a template is left alone.
  if (document && document->GetDocTemplate()) document->GetDocTemplate()->DetachDocument(document);
}

// Low byte first: 0x1234 becomes 34 12, and bits above the sixteenth are dropped.
Bytes Le16(unsigned value) { return {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)}; }

Bytes Le32(unsigned long value) {
  return {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
          static_cast<BYTE>(value >> 24)};
}

Bytes Text(const std::string& text) {
  // The length takes a single byte, so "Nei" becomes 03 4E 65 69; the text must stay shorter than
  // 255 characters.
  Bytes bytes{static_cast<BYTE>(text.size())};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

Bytes NewClassTag(const std::string& name, unsigned schema) {
  // 0xFFFF announces a class not yet seen in the archive. CFileItem with schema 510 gives FF FF FE
  // 01 09 00, then the nine letters without a terminator.
  Bytes bytes = Concat({Le16(0xFFFF), Le16(schema), Le16(static_cast<unsigned>(name.size()))});
  bytes.insert(bytes.end(), name.begin(), name.end());
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
