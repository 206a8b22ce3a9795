// Defaults the sanitizer runtime reads before ASAN_OPTIONS (which still overrides them).
//
// intercept_tls_get_addr=0: this toolchain's runtime records each dynamic TLS block from
// __tls_get_addr, and when a block malloc'd by glibc happens to start 16 bytes into a page it
// takes the allocator's chunk header for an old glibc TLS header and records a garbage range.
// The leak check at exit then reads that range and its tracer dies (SIGSEGV), aborting a test
// that passed. Where that lands depends on the allocation order, so it hits GL tests (Mesa
// loads modules with dynamic TLS) at random. Without the interception those blocks are still
// reached as ordinary heap blocks through the thread's DTV, so the leak check sees what they hold.

extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
