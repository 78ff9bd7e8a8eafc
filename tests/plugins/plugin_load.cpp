// Loads each plug-in named on the command line on its own, as the engine
// does (by its full path, RTLD_NOW), in a program that links no library of
// the project: a plug-in whose search path does not lead to the libraries it
// needs fails here. Exit 0 when every one loads.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: plugin_load PLUGIN...\n");
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        void* library = ::dlopen(argv[i], RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            std::fprintf(stderr, "not loaded: %s\n", ::dlerror());
            ++failed;
            continue;
        }
        std::printf("loaded: %s\n", argv[i]);
        ::dlclose(library);
    }
    return failed == 0 ? 0 : 1;
}
