% Standard packing-box flange (component 27): dimensions from the standard
% tables by nominal diameter and pressure band; gland studs spaced on the
% bolt circle at no more than the table's largest spacing.


 STANDARD PACKING-BOX FLANGE
 Gland material ...........  {
 Flange material ..........  {
 Flange outside diameter, A ...........  {
 Reference diameter, B ................  {
 Bolt circle diameter, C ..............  {
 Number of gland studs, n .............  {
 Gland stud diameter, db ..............  {
 Stud spacing, pi*C/n .................  {
 Largest stud spacing (table) .........  {
 Flange and hub length ................  {
 Hub length ...........................  {
 Gland flange thickness ...............  {
 Gland length .........................  {
 Packing outside diameter .............  {
 Packing width ........................  {
 Number of packing rings ..............  {
