#pragma once
// Why a document is being read or written, as the record code needs to know:
// 0 none, 1 open, 2 save, 3 close, 4 undo replay, 5 save command. One value
// for the process; whoever changes it puts the previous value back, so the
// modes nest (a save command runs with 5, its save step with 2).

enum : int {
  kSerializeNone = 0,
  kSerializeOpen = 1,
  kSerializeSave = 2,
  kSerializeClose = 3,
  kSerializeUndo = 4,
  kSerializeSaveCommand = 5,
};

extern int CurrentSerializeMode;

// Sets the mode for the life of the scope and restores the previous one.
class CSerializeModeScope {
 public:
  explicit CSerializeModeScope(int mode) : m_nPrevious(CurrentSerializeMode) { CurrentSerializeMode = mode; }
  ~CSerializeModeScope() { CurrentSerializeMode = m_nPrevious; }
  CSerializeModeScope(const CSerializeModeScope&) = delete;
  CSerializeModeScope& operator=(const CSerializeModeScope&) = delete;

 private:
  int m_nPrevious;
};
