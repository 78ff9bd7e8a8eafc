% VIII-2 Table 4.15.1: the coefficients K7, K8 and K9.


 SADDLE SUPPORTS - ASME VIII-2 4.15: COEFFICIENTS (3)
 ----------------------------------------------------------------------------
 K7 ..... {            K8 ..... {            K9 ..... {
