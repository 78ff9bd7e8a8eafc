% U-tube tubesheet, ASME VIII-1 UHX-12.5: K = A/Do,
% F = (1-nu*)/E* (lambda_s + lambda_c + E ln K) by configuration, and the
% moment M* of the configuration with the flange load W* of each case.


 FACTOR F AND MOMENT M* (UHX-12.5)
 K = A/Do ................... {
 F = {                                      F governing ... {

 Load case                  1           2           3           4
 F ........................ {           {           {           {

 M* = {
 W* in {                 {           {           {           {
 M* in       }/{         {           {           {           {
