// The named-results export families that the output section calls, in its
// order (their definitions belong to the named-results export, src/host/).
// They are declared weak: a family whose definition is not linked into the
// engine has a null address, and the output section notes it in the call
// trace and goes on; a linked definition is called as it stands. They are
// hidden, as every engine symbol is: the library never looks for them in
// another module.
#pragma once

namespace hx {

[[gnu::weak, gnu::visibility("hidden")]] void B_APPEND_UNIT_IDS();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_MATERIALS();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_DESIGN_DATA();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_COVERS();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_KETTLE_BELT();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_NOZZLES();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_NOZZLE_FLANGES();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_DOMES();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_BODY_FLANGES();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_TUBESHEETS();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_EXP_JOINTS();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_SUPPORTS_CO();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_SUPPORTS();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_LIFT_LUGS();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_FITTINGS();
[[gnu::weak, gnu::visibility("hidden")]] void B_EXPORT_LENGTHS();

}  // namespace hx
