% Double tubesheet, type 3: the tube length L, the tube bundle and the
% connecting element: axial force from the differential axial expansion,
% stress in the connecting element against its allowable.


 Required tube length, L ... {              Element thickness {
 Tubes: Do {              number Nt {        wall tt {
 Tube metal temperature ..... {
 Connecting element temperature {          dT tubes {
   dT element {
 Moduli: tubes Et {              element {
 Expansion coefficient, tubes, 1e-6/{  {
 Expansion coefficient, element, 1e-6/{  {
 Tube metal area, At ...... {              element area, Ae {
 Axial force, F ........... {              element design temp. {
 Element allowable, S ..... {
 Element stress, F/Ae ..... {              |F/Ae| {
   allowable S {
