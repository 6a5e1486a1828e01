#pragma once

// The C library's heap for a program that runs the engine for long.
//
//   int main(int argc, char** argv)
//   {
//       BoundHeapArenas();
//       ...

// glibc gives each thread that allocates an arena of its own, up to eight a core, and a block freed in an arena
// serves only the threads of that arena: with the engine's pools each of its 30-odd threads keeps a share of free
// blocks of its own, and the resident memory of a day's navigate rose by about 0.8 MB an hour while its live heap
// stayed level. Two arenas serve every thread from the same free blocks. Called at the program's start, before it
// makes threads; on a host with another allocator it does nothing.
void BoundHeapArenas();
