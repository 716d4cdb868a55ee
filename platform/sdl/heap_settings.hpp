// How the C library's allocator is set for a game that makes its pictures on several
// threads and throws them away scene after scene.
#pragma once

namespace taveru {

// Every thread allocates from one heap. By default each thread that allocates at the same
// moment as another gets a heap of its own, up to eight per core, and keeps it for good:
// the picture threads of a scene change left seven of them, about 1 MiB resident, almost
// empty. Pictures are made a few times a scene, so sharing one heap costs them nothing
// measurable. Call it before any thread of the game's own starts.
void share_one_heap();

// Hands the free pages inside the heap back to the system: after a scene's pictures are
// dropped, before the next scene's are made, so the ones left behind do not add to them.
void return_free_heap_pages();

}  // namespace taveru
