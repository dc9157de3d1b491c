/*
 * Records traffic between data and views so that tests can look at it afterwards. The window turns
 * each sent message into a Message of plain values, stores it, runs an optional callback and then
 * looks up the answer; posted messages go to a separate list. The figure is called directly,
 * without messages, and keeps one line of text for each call.
 */
#pragma once
// Test doubles of the binding tests: a window that records the messages it is
// sent (copying what the payloads say while they are alive) and answers as
// told, and a figure that records what its destination tells it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRange.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/VnSelectRange.h"
#include "framework/data/binding/VnFigureTarget.h"
#include "framework/data/binding/VnMessageData.h"
#include "platform/base/MessageTarget.h"
#include "platform/base/Object.h"

class CRecordingWindow : public CObject, public CMessageTarget {
 public:
  // One message as received: the number, the arguments, and what the payload
  // said (record, column or first row, row or count, further value).
  struct Message {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // Kept for comparing addresses; the object may be gone when a test looks, so it should not be
    // followed without knowing that it still lives. The same goes for from.
    CObject* object = nullptr;
    int first = 0;
    int second = 0;
    int third = 0;
    const void* from = nullptr;  // the destination or grid description that sent it
  };

  explicit CRecordingWindow(CMessageTarget* parent = nullptr, DWORD kinds = 0, std::string name = {})
      : m_pParent(parent), m_dwKinds(kinds), m_strName(std::move(name)) {}

  // The message number decides what lParam points to, so a new payload type needs its own case
  // here. Messages without one are still recorded, with just their number and arguments.
  LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    Message m{message, wParam, lParam};
    switch (message) {
      case VNM_RECORDUPDATED: {
        auto* data = reinterpret_cast<CVnUpdateData*>(lParam);
        m.object = data->m_cell.GetRecord();
        m.first = data->m_cell.GetColumn();
        m.second = data->m_cell.m_nRow;
        // The row is asked for only when the cell has a record, otherwise -1 is noted. It is kept
        // beside m_nRow because the two come from different places in the cell.
        m.third = data->m_cell.GetRecord() ? data->m_cell.GetRow() : -1;
        m.from = data->m_pDestination;
        break;
      }
      case VNM_RECORDCHANGED: {
        auto* row = reinterpret_cast<CVnRecordRow*>(lParam);
        m.object = row->m_pRecord;
        m.first = row->m_nIndex;
        m.second = row->m_nKind;
        break;
      }
      case VNM_ROWSCHANGED: {
        auto* range = reinterpret_cast<CVnRecordRange*>(lParam);
        m.object = range->m_pList;
        m.first = range->m_nFirst;
        m.second = range->m_nCount;
        break;
      }
      case VNM_SELECTRANGE: {
        auto* range = reinterpret_cast<CVnSelectRange*>(lParam);
        m.object = range->m_pList;
        m.first = range->m_nFirst;
        m.second = range->m_nCount;
        m.third = range->m_wOptions;
        break;
      }
      case VNM_REPLACESOURCE: {
        auto* data = reinterpret_cast<CVnReplaceMainSourceData*>(lParam);
        m.object = data->m_pRecord;
        m.first = data->m_nArgument;
        m.from = data->m_pSpreadInfo;
        break;
      }
      case VNM_DISCONNECTSOURCE: {
        auto* data = reinterpret_cast<CVnDisconnectSourceData*>(lParam);
        m.object = data->m_pSource;
        m.from = data->m_pSpreadInfo;
        break;
      }
      case VNM_SETMODIFIED:
        // Here lParam is the object itself, not a payload around it.
        m.object = reinterpret_cast<CObject*>(lParam);
        break;
      default:
        break;
    }
    // The order matters. The message is stored before the callback, which can thus find it in
    // m_messages, and the answer is looked up after it, so a callback can still set the answer to
    // the current message. The callback gets the local copy, which stays valid if it sends further
    // messages and the vector grows.
    m_messages.push_back(m);
    if (m_onMessage) m_onMessage(m);
    auto answer = m_answers.find(message);
    // A message without an entry in m_answers is answered with 0.
    return answer == m_answers.end() ? 0 : answer->second;
  }
  // The payload is not read, so these entries have only the number and the two arguments filled
  // in.
  BOOL PostMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    m_posted.push_back({message, wParam, lParam});
    return TRUE;
  }
  CMessageTarget* GetParentTarget() const override { return m_pParent; }
  DWORD GetTargetKinds() const override { return m_dwKinds; }

  // The messages of one number.
  std::vector<Message> Of(UINT message) const {
    // Copies in the order received, unaffected by messages that arrive later.
    std::vector<Message> found;
    for (const Message& m : m_messages)
      if (m.message == message) found.push_back(m);
    return found;
  }

  // Not owned; null means that there is no parent, and a given parent must outlive its use here.
  CMessageTarget* m_pParent;
  DWORD m_dwKinds;
  std::string m_strName;
  std::vector<Message> m_messages;
  std::vector<Message> m_posted;
  std::map<UINT, LRESULT> m_answers;
  std::function<void(const Message&)> m_onMessage;
};

class CRecordingFigure : public CObject, public CVnFigureTarget {
 public:
  void NotifyObjects(CVnDataCell& cell, CVnDataDestination* destination) override {
    m_log.push_back("cell " + std::to_string(cell.GetColumn()));
    // Only the latest destination is kept, and only from cell changes; the other calls leave it as
    // it was.
    m_pLastDestination = destination;
  }
  void OnRecordsInserted(CVnRecordRow& row) override {
    m_log.push_back("inserted " + std::to_string(row.m_nIndex));
  }
  void OnRecordsRemoved(CVnRecordRange& range) override {
    // First row and count: "removed 3+2" stands for rows 3 and 4.
    m_log.push_back("removed " + std::to_string(range.m_nFirst) + "+" + std::to_string(range.m_nCount));
  }
  void OnRecordsChanged(CVnSelectRange& range) override {
    m_log.push_back("selected " + std::to_string(range.m_nFirst) + "+" + std::to_string(range.m_nCount));
  }
  void Rebuild(int argument) override { m_log.push_back("rebuild " + std::to_string(argument)); }

  std::vector<std::string> m_log;
  CVnDataDestination* m_pLastDestination = nullptr;
};
