% VIII-2 4.18.10.4 step 7 tube buckling: radius of gyration rt =
% SQRT(dt^2 + (dt - 2 tt)^2)/4, Ft = lt/rt and Ct = SQRT(2 pi^2 Et/Sy,t).


 VIII-2 4.18.10.4 STEP 7  TUBE BUCKLING DATA
 Tube data: {              {              {              {
 Unsupported span, lt {
   dt {          dt {          tt {
 rt = SQRT(dt^2 + (dt - 2*tt)^2)/4 = {
 Ft = lt/rt = {          /{          = {
 Ct = SQRT(2*pi^2*Et/Sy,t)
   Et {          Sy,t {          Ct {
