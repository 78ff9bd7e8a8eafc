% ASME VIII-2 4.4.7.1 and 4.4.2: the elastic buckling stress
% Fhe = 0.075 Ey t / Ro, the predicted buckling stress Fic by Fhe/Sy
% (4.4.54 to 4.4.57), the design factor FS (4.4.1 to 4.4.3),
% Fha = Fic/FS (4.4.59) and Pa = 2 Fha (t/Ro) (4.4.58).


 Elastic buckling stress, Fhe = 0.075*Ey*t/Ro ... {
 Fhe/Sy .................... {
 Fic = {                     = {             {          {
 FS = {                    {                   = {          {
 Pa = {            = {             {
 {
 Fha = {      = {             {
