% U-tube tubesheet, ASME VIII-1 UHX-12.5: the bending stress
% sigma = 6 M/(mu* (h-hg')^2) against 2 S, and the thickness that meets
% it, h = hg' + sqrt(6 M/(mu* 2 S)), against the tubesheet thickness; the
% plate h the cases are worked on (as built, as given or as required), the
% UHX-12 requirement of the design with its plate, the pressures the plate
% worked is rated at by UHX-12 (P 2S/sigma) and, as built, by the TEMA
% bending rule RCB-7.132, at the design temperature and new and cold; the
% lesser is its MAWP, and the check that gives it governs.


 TUBESHEET BENDING STRESS AND THICKNESS (UHX-12.5)

 Load case                  1           2           3           4
 sigma in {              {           {           {           {
 2 S in {                {           {           {           {
 {
 h req. in {             {           {           {           {
 {
 {
 Plate worked, h ............ {              {
 UHX-12 requirement, h req. . {              Required plate ...... {
 UHX-12, P*2S/sigma, design . {              New and cold ........ {
 TEMA RCB-7.132 bending ..... {              New and cold ........ {
 MAWP of the plate, design .. {              New and cold ........ {
 Governing check ............ {
