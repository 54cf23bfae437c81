// The OpenGL driver keeps memory in its globals. Were it unloaded, the leak sanitizer would report all of
// that as lost, under no name to suppress it by.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
