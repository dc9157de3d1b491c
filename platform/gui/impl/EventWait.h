#pragma once
// Waiting in the event loop without keeping a processor busy.

namespace qv {

// Delivers the events that are pending, then sleeps until the next event
// comes (input, a window system message, a timer, a posted event) or at most
// ms milliseconds have passed, and delivers what came. Loops that wait for a
// state call it between their checks instead of asking for events again and
// again: the wait costs no processor time, and an event still ends it at
// once.
void AwaitEvents(int ms);

}  // namespace qv
