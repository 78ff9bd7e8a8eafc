% Local stresses at a rectangular attachment with unequal sides on a
% cylindrical shell by WRC Bulletin 107: the beta of each chart look-up
% for the radial load and the two moments.


 {
 BETA OF EACH CHART LOOK-UP (WRC 107, RECTANGULAR ATTACHMENT)
                       Nphi          Nx            Mphi          Mx
 Radial load P ....... {             {             {             {
 Moment Mc ........... {             {             {             {
 Moment ML ........... {             {             {             {
                                                                 Page {  of {
