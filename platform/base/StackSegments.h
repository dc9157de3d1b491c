#pragma once
// Stack for recursions as deep as the data they walk.
//
// The archive reads and writes an object where it is first referred to, so
// a chain of objects that refer to the next (a beam's nodes and spans) nests
// as deep as the chain is long. A thread's own stack holds a bounded depth
// only; CStackSegments lends a recursion further segments of stack of its
// own: Run calls a function on segment i, switching to it and back on the
// same thread, so that every frame above i's first one lives on segment i.
// Segments are made when first used, kept for reuse by the next call at the
// same level and freed with the object. An exception leaving the function
// is carried back and raised again on the caller's stack.

#include <cstddef>
#include <memory>
#include <vector>

class CStackSegments {
 public:
  // The size of one segment. Its pages are taken from the system only when
  // the recursion reaches them.
  static constexpr std::size_t kSegmentBytes = std::size_t{1} << 20;

  CStackSegments();
  ~CStackSegments();
  CStackSegments(const CStackSegments&) = delete;
  CStackSegments& operator=(const CStackSegments&) = delete;

  // Calls function(context) on segment index. A segment is used by one call
  // at a time: the calls of a recursion go to ascending indexes.
  void Run(std::size_t index, void (*function)(void*), void* context);

  template <typename F>
  void Run(std::size_t index, F& function) {
    Run(
        index, [](void* f) { (*static_cast<F*>(f))(); }, &function);
  }

 private:
  struct Segment;
  std::vector<std::unique_ptr<Segment>> m_segments;
};
