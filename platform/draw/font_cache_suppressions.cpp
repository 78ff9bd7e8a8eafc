// The font libraries keep their caches (fontconfig's configuration, pango's
// font maps) for the life of the process; in a sanitizer build the leak
// check at exit is told so. An ordinary build never calls this. Compiled
// into each program that draws text (not into a library, where the linker
// would leave it out).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpango\nleak:libharfbuzz.so\nleak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\nleak:libfreetype.so\n";
}
