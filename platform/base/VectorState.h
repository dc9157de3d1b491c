#pragma once
// Code of other libraries (the toolkit's wide-vector painting and pixel
// routines among them) may return with the upper halves of the processor's
// vector registers still in use. The programs' own arithmetic is built for
// the plain vector instructions, and on many processors every one of those
// then waits on the stale upper halves: a calculation ran several times
// slower after one round of the event loop. ClearUpperVectorState clears
// them (nothing on a processor without the wide registers, or another
// architecture).

void ClearUpperVectorState();
