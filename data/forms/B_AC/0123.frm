% Cone-to-cylinder junction as a line of support, ASME VIII-1 Appendix
% 1-8(b)(2), large end: factor B = 3/4 FL DL / ATL, factor A from the chart,
% Is = A DL^2 ATL / 14 and I's = A DL^2 ATL / 10.9 against the available I.



 MOMENT OF INERTIA AT THE LARGE END (ASME VIII-1 APPENDIX 1-8)
 Length factor, M ........... {             Line load, FL ......... {
 Factor B = 3/4*FL*DL/ATL ... {
 Factor A ................... {
 Modulus of elasticity, E ... {
 Moments of inertia, in the length unit to the 4th power:
 Required, Is (ring alone) .. {
 Required, I's (ring, shell)  {
 Available, I ............... {
 Section: ring, shell strip 0.55*sqrt(DL*ts), cone strip 0.55*sqrt(DL*tc)
 The cone strip runs inward from the junction, away from the ring
{
                                                                               *
