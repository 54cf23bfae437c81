// The OpenGL driver keeps memory in its globals. Were it unloaded, the leak sanitizer would report all of
// that as lost, under no name to suppress it by.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The driver's many short-lived threads can leave the sanitizer's record of a thread's dynamically loaded
// thread-local storage pointing at memory that is gone, and the leak check at exit would crash reading it.
// Nothing of ours keeps memory only there.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
