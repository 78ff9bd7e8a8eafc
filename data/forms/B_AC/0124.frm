% Cone-to-cylinder junction as a line of support, small end, ASME VIII-1
% Appendix 1-8(c)(2): factor B = 3/4 Fs Ds / ATS, factor A from the chart,
% Is = A Ds^2 ATS / 14 and I's = A Ds^2 ATS / 10.9 against the available I.



 MOMENT OF INERTIA AT THE SMALL END (ASME VIII-1 APPENDIX 1-8)
 Length factor, N ........... {             Line load, FS ......... {
 Factor B = 3/4*FS*Ds/ATS ... {
 Factor A ................... {
 Modulus of elasticity, E ... {
 Moments of inertia, in the length unit to the 4th power:
 Required, Is (ring alone) .. {
 Required, I's (ring, shell)  {
 Available, I ............... {
 Section: ring, shell strip 0.55*sqrt(Ds*ts), cone strip 0.55*sqrt(Ds*tc)
 The cone strip runs outward from the junction, on the ring's side
{
                                                                               *
