/*
 * Binds the engine to a plug-in library through a table of function pointers instead of linked
 * symbols. Creation stores the library handle, the object and the library's text-free function in
 * the caller's COM_SERVER_STATE; the one-line wrappers then call slots on that object and pass its
 * status back unchanged. None of them tests the object for null, so creation must have returned 0
 * first.
 */
#include "platform/thickjoint/thickjoint_client.h"

#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "platform/thickjoint/thickjoint_abi.h"

namespace hx {

namespace tj = thickjoint;

namespace {

// The cast is unchecked: F must match the real signature of the slot, or the arguments are passed
// wrongly.
template <typename F>
F method(void* object, int slot) {
    void* const* table = *static_cast<void* const* const*>(object);
    return reinterpret_cast<F>(table[slot]);
}

}  // namespace

int32_t thickjoint_create(COM_SERVER_STATE& state, std::string_view program_folder) {
    if (state.library == nullptr) {
        std::string path(program_folder);
        // "/opt/app" gives "/opt/app/XEQ/THICKJNT.so"; an empty folder gives a path relative to
        // the working directory.
        if (!path.empty() && path.back() != '/') path += '/';
        path += "XEQ/";
        path += tj::kLibraryName;
        // RTLD_NOW resolves the library's undefined functions here, so an unresolved one gives
        // status 1 instead of failing in a later call.
        state.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (state.library == nullptr) return 1;
    }
    auto factory = reinterpret_cast<tj::Factory>(dlsym(state.library, tj::kFactoryName));
    if (factory == nullptr) return 2;
    void* object = nullptr;
    const int32_t status = factory(tj::kClassId, tj::kInterfaceId, &object);
    // A factory that reports success but hands back no object becomes status 3.
    if (status != 0 || object == nullptr) return status != 0 ? status : 3;
    state.object = object;
    state.text_free = reinterpret_cast<tj::TextFree>(dlsym(state.library, tj::kTextFreeName));
    return 0;
}

void thickjoint_release_object(COM_SERVER_STATE& state) {
    if (state.object != nullptr) method<tj::Release>(state.object, tj::slot::RELEASE)(state.object);
    state.object = nullptr;
}

void release_thick_joint_server(COM_SERVER_STATE& state) {
    // Must come before dlclose, because the release method's code lives in the library.
    thickjoint_release_object(state);
    state.text_free = nullptr;
    if (state.library != nullptr) dlclose(state.library);
    state.library = nullptr;
    state.use_count = 0;
}

int32_t thickjoint_set_double(void* object, int slot, double value) {
    return method<tj::SetDouble>(object, slot)(object, value);
}
int32_t thickjoint_set_int32(void* object, int slot, int32_t value) {
    return method<tj::SetInt32>(object, slot)(object, value);
}
int32_t thickjoint_set_int64(void* object, int slot, int64_t value) {
    return method<tj::SetInt64>(object, slot)(object, value);
}
int32_t thickjoint_get_double(void* object, int slot, double& out) {
    return method<tj::GetDouble>(object, slot)(object, &out);
}
int32_t thickjoint_get_int64(void* object, int slot, int64_t& out) {
    return method<tj::GetInt64>(object, slot)(object, &out);
}
int32_t thickjoint_calculate(void* object, int64_t& out) {
    return method<tj::Calculate>(object, tj::slot::CALCULATE)(object, &out);
}
int32_t thickjoint_get_row_double(void* object, int slot, int64_t row, double& out) {
    return method<tj::GetRowDouble>(object, slot)(object, row, &out);
}
int32_t thickjoint_get_row_int32(void* object, int slot, int64_t row, int32_t& out) {
    return method<tj::GetRowInt32>(object, slot)(object, row, &out);
}

int32_t thickjoint_get_row_text(const COM_SERVER_STATE& state, int slot, int64_t row,
                                std::span<char> field) {
    // Blanking first lets the early return and short texts leave blanks behind.
    std::fill(field.begin(), field.end(), ' ');
    tj::Text text = nullptr;
    const int32_t status = method<tj::GetRowText>(state.object, slot)(state.object, row, &text);
    if (text == nullptr) return status;
    if (status == 0) {
        uint32_t bytes = 0;
        const char* base = reinterpret_cast<const char*>(text) - sizeof bytes;
        std::copy(base, base + sizeof bytes, reinterpret_cast<char*>(&bytes));
        // The prefix counts bytes: 24 bytes are 12 characters, cut to 8 in an 8-wide field.
        const std::size_t count = std::min<std::size_t>(bytes / 2, field.size());
        // Single-byte code page: characters beyond it become '?'.
        for (std::size_t i = 0; i < count; ++i)
            field[i] = text[i] < 0x7f && text[i] >= 0x20 ? static_cast<char>(text[i]) : '?';
    }
    // Runs on a failed status too, so a text returned with an error is also freed.
    if (state.text_free != nullptr) state.text_free(text);
    return status;
}

}  // namespace hx
