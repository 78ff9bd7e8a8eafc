// The thick-joint calculation server's binary interface: a plug-in library in
// the program folder's XEQ/ folder, loaded at run time. The library exports a
// factory that creates one server object for a fixed class and interface
// identifier; the object's first word points to a table of 114 method slots,
// called with the object as their first argument. Slots 0 to 6 are the
// object's housekeeping (slot 2 releases it); slots 7 to 113 are the
// server's methods in the layout the engine relies on. Every method returns
// a 32-bit status, 0 on success. Texts cross the interface as length-
// prefixed 16-bit texts allocated and freed by the library's own text
// functions.
#pragma once

#include <cstdint>

namespace hx::thickjoint {

inline constexpr int kSlots = 114;
inline constexpr const char* kLibraryName = "THICKJNT.so";
inline constexpr const char* kFactoryName = "hx_thickjoint_create";
inline constexpr const char* kTextAllocName = "hx_thickjoint_text_alloc";
inline constexpr const char* kTextFreeName = "hx_thickjoint_text_free";

// The class and interface identifiers of our thick-joint server.
inline constexpr uint8_t kClassId[16] = {0x6b, 0x1e, 0x3a, 0x52, 0x90, 0x4d, 0x11, 0xef,
                                         0x8a, 0x17, 0x00, 0x48, 0x58, 0x4a, 0x4e, 0x54};
inline constexpr uint8_t kInterfaceId[16] = {0x6b, 0x1e, 0x3a, 0x53, 0x90, 0x4d, 0x11, 0xef,
                                             0x8a, 0x17, 0x00, 0x48, 0x58, 0x4a, 0x4e, 0x54};

// A text: the 16-bit characters, preceded in memory by their byte length
// (uint32_t); the pointer points at the first character.
using Text = char16_t*;

using Factory = int32_t (*)(const uint8_t* class_id, const uint8_t* interface_id, void** object);
using TextAlloc = Text (*)(const char16_t* chars, uint32_t count);
using TextFree = void (*)(Text text);

// The method forms.
using Release = uint32_t (*)(void* self);
using GetDouble = int32_t (*)(void* self, double* out);
using GetInt64 = int32_t (*)(void* self, int64_t* out);
using SetDouble = int32_t (*)(void* self, double value);
using SetInt32 = int32_t (*)(void* self, int32_t value);
using SetInt64 = int32_t (*)(void* self, int64_t value);
using GetRowDouble = int32_t (*)(void* self, int64_t row, double* out);
using GetRowInt32 = int32_t (*)(void* self, int64_t row, int32_t* out);
using GetRowText = int32_t (*)(void* self, int64_t row, Text* out);
using GetText = int32_t (*)(void* self, Text* out);
using SetText = int32_t (*)(void* self, Text value);
using Calculate = int32_t (*)(void* self, int64_t* out);

// The slots the engine calls.
namespace slot {
inline constexpr int RELEASE = 2;
inline constexpr int SET_INPUT21 = 38;
inline constexpr int SET_INPUT16 = 42;
inline constexpr int SET_INPUT17 = 44;
inline constexpr int GET_DEFAULT_VALUE = 48;
inline constexpr int GET_ROW_COUNT = 50;
inline constexpr int GET_ROW_TEXT = 54;
inline constexpr int SET_INPUT18 = 56;
inline constexpr int CALCULATE = 57;
inline constexpr int SET_INPUT19 = 59;
inline constexpr int GET_ROW_CODE = 60;
inline constexpr int GET_ROW_NAME = 61;
inline constexpr int SET_INPUT20 = 68;
// GetRowValue1 .. GetRowValue10.
inline constexpr int kRowValue[10] = {51, 52, 53, 73, 74, 75, 69, 70, 71, 72};
// SetInput1 .. SetInput15: slots 8, 10, ..., 36.
constexpr int set_input(int n) {
    return 6 + 2 * n;
}
}  // namespace slot

}  // namespace hx::thickjoint
