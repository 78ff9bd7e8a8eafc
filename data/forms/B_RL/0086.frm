% VIII-2 4.18.10.4 step 7: the tube coefficients Ft,min and Ft,max of
% Table 4.18.6 at Xa.


 VIII-2 4.18.10.4 STEP 7  TUBE STRESS COEFFICIENTS (Table 4.18.6)
 Ft,min {              Ft,max {
