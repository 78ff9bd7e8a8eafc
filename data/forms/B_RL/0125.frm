% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 11 and 4.18.7.5: the side
% stress of the governing load case against the allowable it is checked
% against (1.5 S, or SPS for a case with the elastic-plastic modulus).


 SHELL STRESS CHECK (VIII-2 4.18.7.4, 4.18.7.5)

 {
 Shell stress, sigma_s ........ {                  Allowable .. {
