% VIII-2 4.18.10.4 step 7 with Pe = 0: the factor of safety Fs = 1.25.


 VIII-2 4.18.10.4 STEP 7  BUCKLING FACTOR OF SAFETY
 Pe = 0: Fs = 1.25
