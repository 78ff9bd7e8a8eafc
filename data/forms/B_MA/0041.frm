% Fixed tubesheet, UHX-13.5.11 (configuration a): the channel at its
% junction with the tubesheet, membrane, bending and total stress against
% the limit of the load case (1.5 S in the pressure-only cases, SPS,c
% otherwise). Stresses in the stress unit of the calculation.


 CHANNEL STRESSES AT THE TUBESHEET (ASME VIII-1 UHX-13.5.11)
 -----------------------------------------------------------
 Membrane stress, sigma,c,m .................... {
 Bending stress, sigma,c,b ..................... {
 Total stress, |sigma,c,m| + |sigma,c,b| ....... {
 Check: total <= {
                                 total ......... {
 Limit ......................................... {
{
