% Shape tolerance (VIII-2 4.4.4.1). Fields: Rm, tc, Lu (length); Ey, Fxe',
% (FS Fxa - Fxe')/FS (stress); e', e, Lc (length); n, cn, bn; 0.002 Rm,
% min(4 sqrt(Rm tc), Lu) (length).



 SHAPE TOLERANCE (ASME VIII-2 4.4.4.1)
 -------------------------------------
 Mean radius, (Do - tc)/2 ............... Rm  {
 Corroded thickness ..................... tc  {
 Unsupported length ...................... Lu  {
 Modulus of elasticity ................... Ey  {
 Buckling stress at the deviation ...... Fxe'  {
 Margin, (FS Fxa - Fxe')/FS ...............  {
 Deviation used, min(e, 2 tc) ............ e'  {
 Allowable deviation ...................... e  {
 Arc length, 2 Rm sin(pi/(2n)) ........... Lc  {
 Number of waves .......................... n  {
 Factors ............................. cn, bn  {          {
 0.002 Rm ...............................  {
 Gauge length, min(4 sqrt(Rm tc), Lu) ....  {
