% U-tube tubesheet, ASME VIII-1 UHX-12.5: the bending stress
% sigma = 6 M/(mu* (h-hg')^2) against 2 S, and the thickness that meets
% it, h = hg' + sqrt(6 M/(mu* 2 S)), against the tubesheet thickness.


 TUBESHEET BENDING STRESS AND THICKNESS (UHX-12.5)

 Load case                  1           2           3           4
 sigma in {              {           {           {           {
 2 S in {                {           {           {           {
 {
 h req. in {             {           {           {           {
 {
 {
