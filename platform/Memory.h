// How the process keeps the memory it frees.
#pragma once

namespace memory {

// Keeps freed room in the process for its next use rather than handing it back to the
// system. A day reads, decodes and writes tables of hundreds of kilobytes and frees them at
// its end; handed back, the next day takes the same room again page by page, each page
// faulted in and cleared by the system. Kept, the process stays at the size its busiest day
// took. Called once at the game's start; later calls do nothing.
void KeepFreedRoom();

}  // namespace memory
