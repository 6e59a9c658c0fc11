// Linked into every program of a sanitized build.
//
// GCC 12's runtime guesses at the thread-local storage of libraries that are loaded late, as the graphics
// driver is. Now and then it guesses wrong, and its leak check crashes as the program ends.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
