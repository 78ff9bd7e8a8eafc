% Fixed tubesheet, VIII-2 4.18.8.4 step 5: the axial differential thermal
% expansion gamma = [alphatm (Ttm - Ta) - alphasm (Tsm - Ta)] L of the load
% case (the coefficients are printed x 1e6); the design load cases take
% no thermal expansion (gamma = 0).


 STEP 5: AXIAL DIFFERENTIAL THERMAL EXPANSION, load case {
 gamma = [alphatm (Ttm - Ta) - alphasm (Tsm - Ta)] L
       = [{         E-6*({         - {         )
         - {         E-6*({         - {         )]*{
       = {
 gamma of the load case (0 in the design cases 1 to 4) ... {
