% Fixed tubesheet, VIII-2 4.18.8.4 step 9: the coefficients Ft,min and
% Ft,max of Table 4.18.5 at Xa.


 STEP 9: AXIAL TUBE STRESSES
 Ft,min = {              Ft,max = {
