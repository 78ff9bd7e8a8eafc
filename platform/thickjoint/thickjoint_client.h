// The engine's side of the thick-joint server: loading the plug-in library
// from the program folder's XEQ/ folder, creating and releasing its object,
// and one call per method form, with the texts converted between the
// engine's fixed-width single-byte fields and the server's 16-bit texts.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/expansion_joint_data.h"

namespace hx {

// Loads <program folder>XEQ/THICKJNT.so (once per run) and creates an object
// of our class and interface. Returns 0 with `state.object` set, else a
// non-zero status: 1 the library is missing or cannot be loaded, 2 it lacks
// the factory, or the factory's own status.
int32_t thickjoint_create(COM_SERVER_STATE& state, std::string_view program_folder);

// Releases the object held (slot 2); the library stays loaded.
void thickjoint_release_object(COM_SERVER_STATE& state);

// Releases the object held (slot 2) and unloads the library; the state is
// left without either. Used at the start of every design run as well.
void release_thick_joint_server(COM_SERVER_STATE& state);

int32_t thickjoint_set_double(void* object, int slot, double value);
int32_t thickjoint_set_int32(void* object, int slot, int32_t value);
int32_t thickjoint_set_int64(void* object, int slot, int64_t value);
int32_t thickjoint_get_double(void* object, int slot, double& out);
int32_t thickjoint_get_int64(void* object, int slot, int64_t& out);
int32_t thickjoint_calculate(void* object, int64_t& out);
int32_t thickjoint_get_row_double(void* object, int slot, int64_t row, double& out);
int32_t thickjoint_get_row_int32(void* object, int slot, int64_t row, int32_t& out);
// A row text into `field`: cut to the field's width and blank-padded; a
// failed call, a null or an empty text leave the field blank.
int32_t thickjoint_get_row_text(const COM_SERVER_STATE& state, int slot, int64_t row,
                                std::span<char> field);

}  // namespace hx
