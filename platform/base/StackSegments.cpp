#include "platform/base/StackSegments.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <exception>

#include "platform/base/Exceptions.h"

// The address sanitizer follows a switch of stacks only when it is told
// (otherwise it takes the segment for an overflow of the thread's stack).
#if defined(__SANITIZE_ADDRESS__)
#define QV_TELL_SANITIZER_OF_STACKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_TELL_SANITIZER_OF_STACKS 1
#endif
#endif
#if defined(QV_TELL_SANITIZER_OF_STACKS)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

// One segment: its stack above a guard page, so that a frame running past
// the segment's end faults at once instead of writing over other memory.
struct CStackSegments::Segment {
  void* mapping = nullptr;
  std::size_t mappingBytes = 0;
  void* stack = nullptr;

  ~Segment() {
    if (mapping) ::munmap(mapping, mappingBytes);
  }
};

namespace {

// One call on a segment, and the way back.
struct SegmentCall {
  void (*function)(void*);
  void* context;
  std::exception_ptr error;
  ucontext_t caller;
  ucontext_t callee;
  void* fakeStack = nullptr;
  const void* callerBottom = nullptr;
  std::size_t callerBytes = 0;
};

// The segment's first frame. makecontext passes int arguments only: the
// call's address comes in two halves.
void EnterSegment(unsigned high, unsigned low) {
  auto* call = reinterpret_cast<SegmentCall*>((static_cast<std::uintptr_t>(high) << 32) | low);
#if defined(QV_TELL_SANITIZER_OF_STACKS)
  __sanitizer_finish_switch_fiber(nullptr, &call->callerBottom, &call->callerBytes);
#endif
  try {
    call->function(call->context);
  } catch (...) {
    call->error = std::current_exception();
  }
#if defined(QV_TELL_SANITIZER_OF_STACKS)
  // The segment's frames end here: nothing of them is kept.
  __sanitizer_start_switch_fiber(nullptr, call->callerBottom, call->callerBytes);
#endif
  // Returning goes on in the caller's context (uc_link).
}

}  // namespace

CStackSegments::CStackSegments() = default;
CStackSegments::~CStackSegments() = default;

void CStackSegments::Run(std::size_t index, void (*function)(void*), void* context) {
  if (m_segments.size() <= index) m_segments.resize(index + 1);
  std::unique_ptr<Segment>& segment = m_segments[index];
  if (!segment) {
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    auto made = std::make_unique<Segment>();
    made->mappingBytes = kSegmentBytes + page;
    void* mapping = ::mmap(nullptr, made->mappingBytes, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED) ThrowMemoryException();
    made->mapping = mapping;
    if (::mprotect(mapping, page, PROT_NONE) != 0) ThrowMemoryException();
    made->stack = static_cast<char*>(mapping) + page;
    segment = std::move(made);
  }

  SegmentCall call{function, context, nullptr, {}, {}};
  if (::getcontext(&call.callee) != 0) ThrowMemoryException();
  call.callee.uc_stack.ss_sp = segment->stack;
  call.callee.uc_stack.ss_size = kSegmentBytes;
  call.callee.uc_link = &call.caller;
  const auto address = reinterpret_cast<std::uintptr_t>(&call);
  ::makecontext(&call.callee, reinterpret_cast<void (*)()>(&EnterSegment), 2,
                static_cast<unsigned>(address >> 32), static_cast<unsigned>(address & 0xFFFFFFFFu));
  // The switch is a getcontext that returns twice (the second time when the
  // segment's call has ended and uc_link brings it back) and a setcontext;
  // what must outlive the switch lies in memory.
  volatile bool entered = false;
  if (::getcontext(&call.caller) != 0) ThrowMemoryException();
  if (!entered) {
    entered = true;
#if defined(QV_TELL_SANITIZER_OF_STACKS)
    // What an earlier call left marked on the segment (the frames an
    // exception unwound) is nothing now.
    __asan_unpoison_memory_region(segment->stack, kSegmentBytes);
    __sanitizer_start_switch_fiber(&call.fakeStack, segment->stack, kSegmentBytes);
#endif
    ::setcontext(&call.callee);
    ThrowMemoryException();  // only when the switch itself failed
  }
#if defined(QV_TELL_SANITIZER_OF_STACKS)
  __sanitizer_finish_switch_fiber(call.fakeStack, nullptr, nullptr);
#endif
  if (call.error) std::rethrow_exception(call.error);
}
