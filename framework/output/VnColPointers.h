#pragma once
// The text columns of one column id in the print player: the body column,
// the copy a keep-together trial lays out in, and the copy a page header or
// footer section lays out in.

#include <memory>

#include "framework/output/VnTextColInfo.h"

class CVnColPointers : public CObject {
  DECLARE_DYNAMIC(CVnColPointers)

 public:
  enum Set { setBody = 0, setTrial = 1, setSection = 2 };

  explicit CVnColPointers(std::unique_ptr<CVnTextColInfo> body) : m_pBody(std::move(body)) {}

  // The column of the set, or null when the set has no copy yet.
  CVnTextColInfo* Get(int set) const;
  // The column of the set, made from the body column when missing.
  CVnTextColInfo* Make(int set);

  std::unique_ptr<CVnTextColInfo> m_pBody;
  std::unique_ptr<CVnTextColInfo> m_pTrial;
  std::unique_ptr<CVnTextColInfo> m_pSection;
};
