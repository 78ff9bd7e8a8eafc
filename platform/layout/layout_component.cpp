/*
 * Calls two functions of a shared library that is opened from the program folder for one call and
 * closed again after it. The call_ functions take the folder and context from the engine's entry
 * state and pass them to the functions with explicit arguments, which both go through
 * with_component. That helper builds the path, loads, looks up the symbol, calls and releases. The
 * reason for a failed load is kept in one global text, which the next attempt overwrites.
 */
#include "platform/layout/layout_component.h"

#include <dlfcn.h>

#include "data/engine_state.h"

namespace hx {

namespace {

constexpr size_t kPathBuffer = 256;
constexpr const char* kLibrary = "XEQ/libbundlegrid.so";

using GetExistingFn = int32_t (*)(int64_t, float*);
using CreateFn = int32_t (*)(int64_t, float*, float*, float*, float*, float*, float*, float*,
                             void*);

std::string g_problem;

// The component's path in the program folder; empty when there is no
// folder or the path does not fit the path buffer.
std::string component_path(const std::string& folder) {
    if (folder.empty()) {
        g_problem = "no program folder for the tube-layout component";
        return {};
    }
    std::string path = folder;
    if (path.back() != '/' && path.back() != '\\') path += '/';
    path += kLibrary;
    // The buffer size counts a terminating NUL, so 255 characters is the longest path accepted.
    // The library part takes 20, which leaves 235 for the folder with its separator.
    if (path.size() >= kPathBuffer) {
        g_problem = "tube-layout component path too long";
        return {};
    }
    return path;
}

// Load the library (by its full path, so that no search path is used),
// find `name` and run `call` with it; release the library on every path.
template <typename Fn, typename Call>
int32_t with_component(const std::string& folder, const char* name, Call call) {
    const std::string path = component_path(folder);
    if (path.empty()) return -1;
    // RTLD_NOW makes unresolved symbols fail here, not in the middle of the call; RTLD_LOCAL keeps
    // the library's symbols from serving libraries loaded later.
    void* lib = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        g_problem = "tube-layout component not loaded: " + path;
        return -1;
    }
    void* sym = ::dlsym(lib, name);
    if (!sym) {
        g_problem = std::string("tube-layout component lacks ") + name;
        ::dlclose(lib);
        return -1;
    }
    // Cleared before the call, so a -1 with an empty text means that the function was found and
    // reached.
    g_problem.clear();
    // The cast is unchecked: Fn must match the exported signature exactly. The call has to finish
    // before dlclose, which may unmap its code.
    const int32_t result = call(reinterpret_cast<Fn>(sym));
    if (::dlclose(lib) != 0) return -1;
    return result;
}

}  // namespace

// Refers to the live global, so copy the text if it must survive the next call.
const std::string& layout_component_problem() {
    return g_problem;
}

int32_t get_existing_tube_layout(const std::string& program_folder, int64_t context, float* flag) {
    return with_component<GetExistingFn>(program_folder, "GetExistingTubeLayout",
                                         [&](GetExistingFn f) { return f(context, flag); });
}

int32_t create_tube_layout(const std::string& program_folder, int64_t context, float* r1, float* r2,
                           float* r3, float* r4, float* r5, float* r6, float* r7, void* r8) {
    return with_component<CreateFn>(program_folder, "CreateTubeLayout", [&](CreateFn f) {
        return f(context, r1, r2, r3, r4, r5, r6, r7, r8);
    });
}

int32_t call_get_existing_layout(float* flag) {
    const ENTRY_STATE& e = engine().entry;
    if (!e.layout_context_set) {
        g_problem = "no program folder for the tube-layout component";
        return -1;
    }
    return get_existing_tube_layout(e.layout_program_folder, e.layout_context, flag);
}

int32_t call_create_tube_layout(float* r1, float* r2, float* r3, float* r4, float* r5, float* r6,
                                float* r7, void* r8) {
    const ENTRY_STATE& e = engine().entry;
    if (!e.layout_context_set) {
        g_problem = "no program folder for the tube-layout component";
        return -1;
    }
    return create_tube_layout(e.layout_program_folder, e.layout_context, r1, r2, r3, r4, r5, r6, r7,
                              r8);
}

}  // namespace hx
