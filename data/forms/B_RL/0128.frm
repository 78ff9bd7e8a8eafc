% U-tube tubesheet, ASME VIII-2 4.18.7: summary of the load cases:
% the tubesheet, its configuration, the pressures and Mts.


 U-TUBE TUBESHEET, SUMMARY OF THE LOAD CASES (VIII-2 4.18.7)
 {                        Configuration {   Governing load case {
 Load case                  1           2           3           4
 Ps in {                 {           {           {           {
 Pt in {                 {           {           {           {
 Mts in      }/{         {           {           {           {
