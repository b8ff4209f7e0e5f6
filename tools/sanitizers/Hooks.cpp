// Linked into every program of a build with the address sanitizer.

// The graphics driver keeps some memory in its globals. Unloaded before the leak check, it would seem to have lost
// that memory, in code that has no name any more. So nothing is unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// SDL leaves a buffer of this library behind when it finds no display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
