// Named results of the cylinders, heads and covers of the main body, and of
// the kettle, belt and expansion-joint cylinders.
#pragma once

namespace hx {

// Front cover, front head cylinder, shell, rear head cylinder, rear cover,
// shell cover cylinder, shell cover and tubes (ArCovCyl..., ShellThk,
// ShellAdjThk, ChannelThk, HdReCylActThk). Writes back: the front cover's
// record of a high-pressure closure (front head type 34), and the tubes'
// maximum pressure into array 22 (30) for the hydrotest report.
void B_EXPORT_COVERS();

// Kettle reducer and cylinder, belt cylinder and the two expansion-joint
// cylinders with their joint parts (ArKetBelt...).
void B_EXPORT_KETTLE_BELT();

}  // namespace hx
