% Fixed tubesheet, UHX-13.5.11 (configuration a) with the radial
% differential expansion (UHX-13.8): the channel at its junction with the
% tubesheet, membrane, bending (with the term of P*c) and total stress
% against the limit of the load case (1.5 S in the pressure-only cases,
% SPS,c otherwise).


 CHANNEL STRESSES AT THE TUBESHEET WITH P*c (ASME VIII-1 UHX-13.5.11)
 --------------------------------------------------------------------
 Membrane stress, sigma,c,m .................... {
 Bending stress with P*c, sigma,c,b ............ {
 Total stress, |sigma,c,m| + |sigma,c,b| ....... {
 Check: total <= {
                                 total ......... {
 Limit ......................................... {
{
