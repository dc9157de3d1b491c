#pragma once
// Runs a test's work on a thread of a small stack (512 KB), which holds far
// fewer levels of a deep recursion than the thread that runs the tests: what
// is deeper must go on stack of its own (StackSegments.h).

#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>

inline void RunOnSmallStack(const std::function<void()>& work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 512 * 1024);
  pthread_t thread;
  auto run = [](void* w) -> void* {
    (*static_cast<const std::function<void()>*>(w))();
    return nullptr;
  };
  const int made = pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attributes);
  ASSERT_EQ(made, 0);
  pthread_join(thread, nullptr);
}
