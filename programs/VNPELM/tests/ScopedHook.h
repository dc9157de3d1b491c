#pragma once
// A dialog's test hook (the modal hook of dialogs, the responder of the file
// or print dialog) installed for the length of a scope and removed when the
// scope ends, however it ends. A failed assertion returns from the middle of
// a test; a hook left behind then answers the dialogs of the next test with
// the locals of this one, which no longer exist.

#include <utility>

template <class Hook>
class CScopedHook {
 public:
  using Setter = void (*)(Hook);
  CScopedHook(Setter set, Hook hook) : m_set(set) { m_set(std::move(hook)); }
  ~CScopedHook() { m_set(nullptr); }
  CScopedHook(const CScopedHook&) = delete;
  CScopedHook& operator=(const CScopedHook&) = delete;

 private:
  Setter m_set;
};

template <class Hook, class F>
CScopedHook(void (*)(Hook), F) -> CScopedHook<Hook>;
