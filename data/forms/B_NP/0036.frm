% ASME VIII-2 4.4.5.1 and 4.4.2: the predicted buckling stress Fic by
% Fhe/Sy (4.4.25 to 4.4.27), the design factor FS by Fic/Sy (4.4.1 to
% 4.4.3), Fha = Fic/FS (4.4.29) and Pa = 2 Fha (t/Do) (4.4.28).


 Fhe/Sy .................... {
 Fic = {                    = {             {          {
 FS = {                    {                   = {          {
 Allowable ext. pressure, Pa = 2*Fha*(t/Do) (4.4.28) ... {
 {
 Allowable hoop compressive stress, Fha = Fic/FS (4.4.29) {
