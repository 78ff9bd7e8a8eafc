% Fixed tubesheet with a flexible-shell-element expansion joint: the axial
% movements of the joint that bound gamma (UHX-13.5.5), as given for the
% shell side and the tube side.


 EXPANSION JOINT MOVEMENT LIMITS (ASME VIII-1 UHX-13.5.5)
 -------------------------------------------------------
 Movement in {
                                        Shell side      Tube side
 Largest extension (gamma high) ...... {               {
 Largest compression (gamma low) ..... {               {
