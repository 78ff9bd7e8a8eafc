% ASME VIII-1 UHX-13.7 elastic-plastic correction of a fixed tubesheet: the
% tubesheet bending stress sigma of the pressure cases 1 to 4 recomputed
% with the reduced shell and channel moduli, against its limit.


 TUBESHEET STRESS AFTER THE ELASTIC-PLASTIC CORRECTION (UHX-13.7)
 Load case   1       2       3       4
 sigma ......{       {       {       {
 sigma limit.{       {       {       {
