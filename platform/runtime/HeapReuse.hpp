#pragma once

namespace rt {

// Keeps freed heap memory in the process for the next allocations instead of handing it back
// to the system: a large picture made again (a full-screen snapshot is 5.6 MB at three pixels
// a point) then reuses pages already mapped rather than faulting in fresh ones one by one,
// which costs more than drawing the frame. Whole-process, so the runtime applies it once it
// starts; the peak of the process's memory stays what its largest moment needs.
class HeapReuse {
public:
    HeapReuse() = delete;
    static void keepFreedMemory();
};

} // namespace rt
