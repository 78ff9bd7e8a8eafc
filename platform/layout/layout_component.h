// The outside tube-layout component: a shared library "bundlegrid" in the
// program folder's XEQ/ folder (libbundlegrid.so), loaded for each call
// from that folder only and released after it. Its two functions:
//   int32_t GetExistingTubeLayout(int64_t context, float* flag);
//   int32_t CreateTubeLayout(int64_t context, float* r1, float* r2,
//                            float* r3, float* r4, float* r5, float* r6,
//                            float* r7, void* r8);
#pragma once

#include <cstdint>
#include <string>

namespace hx {

// What the last load attempt gave: empty when the component was loaded and
// its function found, else why not (for the run's console line).
const std::string& layout_component_problem();

// The two calls, with the program folder (ending with a separator) and the
// host's context handle. Each returns the component's result, or -1 when
// there is no program folder, the path is too long, the library or its
// function is missing, or the release fails; the flag and the records are
// then left as they were.
int32_t get_existing_tube_layout(const std::string& program_folder, int64_t context, float* flag);
int32_t create_tube_layout(const std::string& program_folder, int64_t context, float* r1, float* r2,
                           float* r3, float* r4, float* r5, float* r6, float* r7, void* r8);

// The same with the program folder and context that ASMETL stored; -1
// without them.
int32_t call_get_existing_layout(float* flag);
int32_t call_create_tube_layout(float* r1, float* r2, float* r3, float* r4, float* r5, float* r6,
                                float* r7, void* r8);

}  // namespace hx
