// Leaks inside system libraries that neither the game nor its tests can free. LeakSanitizer
// (sanitizer builds) asks the program for this list by name; other builds never call it. The
// game and the tests link the same list, so a sanitizer build of the game exits clean too.
extern "C" const char* __lsan_default_suppressions() {
    // fontconfig loses a few hundred bytes while it parses its configuration, once per process
    // (the game's text finds its font through it at every start); on an X display, D-Bus (SDL's
    // session bus) and Mesa's software GL driver (kept loaded by XvfbDisplay so that its name is
    // known) lose a little once per process too.
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:swrast_dri.so\n";
}
