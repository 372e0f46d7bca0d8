// Leaks inside system libraries that the tests cannot free. LeakSanitizer (sanitizer builds)
// asks the program for this list by name; other builds never call it.
extern "C" const char* __lsan_default_suppressions() {
    // fontconfig loses a few hundred bytes while it parses its configuration, once per process.
    return "leak:libfontconfig.so\n";
}
