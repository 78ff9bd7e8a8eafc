% U-tube tubesheet, ASME VIII-1 UHX-12.5: no shear check when
% |Ps-Pt| < 3.2 S mu h/Do; else tau = (1/(4 mu))(Do/h)|Ps-Pt| against
% MIN[0.8 S, 0.533 Sy]; h for shear = |Ps-Pt| Do/(3.2 mu S).


 TUBESHEET SHEAR STRESS (UHX-12.5)
 Allowable stress, S ........ {
 Yield strength, Sy ......... {
 Allowable shear, MIN[0.8 S, 0.533 Sy] {

 Load case                  1           2           3           4
 Pressures in {
 |Ps-Pt| .................. {           {           {           {
 3.2 S mu h/D ............. {           {           {           {
 D in {                  {           {           {           {
 tau in {                {           {           {           {
 Allowable in {          {           {           {           {
 h shear in {            {           {           {           {
