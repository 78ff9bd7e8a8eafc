% ASME VIII-2 4.4.5.1: the elastic hoop buckling stress
% Fhe = 1.6 Ch Ey t / Do with Mx = L / sqrt(Ro t) and Ch by the band of Mx
% (4.4.21 to 4.4.24).


 Elastic buckling stress, Fhe = 1.6*Ch*Ey*t/Do ... {
 Mx = L/sqrt(Ro*t) ......... {
 Ch = {                  = {              {
 Band of Mx: {                          {                  {
