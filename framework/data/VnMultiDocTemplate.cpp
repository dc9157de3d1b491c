#include "framework/data/VnMultiDocTemplate.h"

#include <algorithm>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnWaitCursor.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CVnMultiDocTemplate, CObject)

namespace {

constexpr UINT kFailedToCreate = 61700;  // "Failed to create empty document."
constexpr UINT kUntitled = 61443;        // "Untitled"

// Field `index` of a text of fields separated by line breaks.
bool ExtractField(const std::string& text, int index, std::string& field) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = text.find('\n', start);
    if (start == std::string::npos) return false;
    ++start;
  }
  const size_t end = text.find('\n', start);
  field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  return true;
}

}  // namespace

CVnMultiDocTemplate::CVnMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                                         const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId),
      m_pDocClass(documentClass),
      m_pFrameClass(frameClass),
      m_pViewClass(viewClass) {}

CVnMultiDocTemplate::~CVnMultiDocTemplate() {
  for (CVnDocument* document : m_documents) document->SetDocTemplate(nullptr);
}

CVnDocument* CVnMultiDocTemplate::CreateNewDocument() {
  if (!m_pDocClass || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CVnDocument))) return nullptr;
  CObject* object = m_pDocClass->CreateObject();
  if (!object) return nullptr;
  auto* document = static_cast<CVnDocument*>(object);
  AddDocument(document);
  return document;
}

CVnDocument* CVnMultiDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
  CVnDocument* document = CreateNewDocument();
  if (!document) {
    MessageBox(kFailedToCreate, MB_OK);
    return nullptr;
  }
  if (path) {
    CVnWaitCursor wait;
    if (!document->OnOpenDocument(path)) {
      delete document;
      return nullptr;
    }
    document->SetPathName(path, TRUE);
    document->SetCurrentFormatVersion();
    return document;
  }
  std::string title;
  if (GetDocString(title, docName) && !title.empty())
    title += std::to_string(m_nUntitledCount + 1);
  else
    title = LoadString(kUntitled);
  document->SetTitle(title);
  if (makeVisible && !document->OnNewDocument()) {
    delete document;
    return nullptr;
  }
  ++m_nUntitledCount;
  return document;
}

BOOL CVnMultiDocTemplate::GetDocString(std::string& text, int index) const {
  text.clear();
  const CVnAppContext& app = GetAppContext();
  if (app.GetFirstDocTemplate() != this) {
    // Only the program's main template has document strings.
    return FALSE;
  }
  const BOOL ownModule = !app.IsFileOpenDialogActive();
  switch (index) {
    case docName:
      text = app.GetDocName();
      return TRUE;
    case filterName:
      text = app.GetFilterName(ownModule);
      return TRUE;
    case filterExt:
      text = app.GetFilterExt(ownModule);
      return TRUE;
    case regFileTypeId:
      text = app.GetRegFileTypeId();
      return TRUE;
    case regFileTypeName:
      text = app.GetRegFileTypeName();
      return TRUE;
    default:
      return ExtractField(LoadString(m_nIDResource), index, text) && !text.empty();
  }
}

CObject* CVnMultiDocTemplate::CreateNewFrame(CVnDocument*, CObject*) { return nullptr; }

void CVnMultiDocTemplate::InitialUpdateFrame(CObject*, CVnDocument*, BOOL) {}

void CVnMultiDocTemplate::AddDocument(CVnDocument* document) {
  if (std::find(m_documents.begin(), m_documents.end(), document) == m_documents.end())
    m_documents.push_back(document);
  document->SetDocTemplate(this);
}

void CVnMultiDocTemplate::RemoveDocument(CVnDocument* document) {
  std::erase(m_documents, document);
  if (document->GetDocTemplate() == this) document->SetDocTemplate(nullptr);
}
