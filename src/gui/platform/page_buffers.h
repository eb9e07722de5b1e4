#pragma once
// How the memory that writing pages takes and gives back is kept.

namespace girvane::gui {

// Lets the C library's allocator keep freed blocks of up to some tens of
// MiB in its heap for the next request, rather than map them afresh from
// the system and give them back at once: Qt's PDF and print engines take
// and free two buffers of 16 MiB for every page they write, and memory
// fresh from the system costs each page its clearing, a large share of
// the time a report takes to write. Called once, before any window.
void KeepPageBuffers();

}  // namespace girvane::gui
