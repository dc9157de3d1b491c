#include "beam/statics/tests/BeamTestSupport.h"

#include "framework/data/VnRecordList.h"
#include "framework/data/VnUndoList.h"

CBeamTestDocument::CBeamTestDocument() {
  auto* root = new CLodviVnRec;
  SetRunRecord(root);
  root->AttachToList(nullptr);
  root->InitNewModel(CLodviVnRec::kGeneralBeam);
  SetModifiedFlag(FALSE);
}

LRESULT CBeamTestDocument::SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) { return 0; }

void CBeamTestDocument::UpdateAllViews(CObject*, LPARAM hint, CObject*) { m_hints.push_back(hint); }

int CAnsweringSink::ShowMessageBox(const std::string& text, UINT type, UINT) {
  m_texts.push_back(text);
  if (m_answers.empty()) return DefaultAnswer(type);
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

COleDataSource* CMemoryBeamClipboard::CreateDataSource(UINT format, std::vector<BYTE> bytes) {
  m_data.clear();
  m_data[format] = std::move(bytes);
  return nullptr;  // the tests read the bytes from here
}

std::vector<BYTE> CMemoryBeamClipboard::GetData(COleDataObject*, UINT format) {
  auto found = m_data.find(format);
  return found != m_data.end() ? found->second : std::vector<BYTE>();
}

const std::vector<BYTE>* CMemoryBeamClipboard::Find(BeamClipFormat format) const {
  auto found = m_data.find(const_cast<CMemoryBeamClipboard*>(this)->GetFormat(format));
  return found != m_data.end() ? &found->second : nullptr;
}

void BeamFixture::TearDown() { CVnRecordList::TrackChanges = TRUE; }
