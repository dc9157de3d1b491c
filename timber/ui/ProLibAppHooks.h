#pragma once
// What the table documents and the design views ask of the timber program
// above them: its manager of the open profile tables. The timber
// application derives from this class beside its application context
// (CVnAppContext) and fills it in when it is made; a test fixture's context
// does the same. Without it the table commands find no manager and do
// nothing.

class CProLibTableManager;

class CProLibAppHooks {
 public:
  CProLibAppHooks() = default;
  virtual ~CProLibAppHooks() = default;
  CProLibAppHooks(const CProLibAppHooks&) = delete;
  CProLibAppHooks& operator=(const CProLibAppHooks&) = delete;

  CProLibTableManager* m_pTableManager = nullptr;
};
