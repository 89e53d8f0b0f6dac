#pragma once
// Cleanups that run when the calling thread ends, for libraries that keep state per thread and
// free it only when told (SDL keeps each thread's error text until SDL_TLSCleanup).
namespace pf {

// Runs `cleanup` once when the calling thread ends, however often the thread asks; the main
// thread's run at exit. Call it on the thread before it first uses such a library.
void atThreadExit(void (*cleanup)());

}  // namespace pf
