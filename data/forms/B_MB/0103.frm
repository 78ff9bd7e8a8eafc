% ASME VIII-1 UHX-13.5.1 fixed tubesheet with cladding: the tubesheet and
% cladding materials and allowables, the base thickness, the cladding
% thickness, the cladding factor min(1, S'/S), the cladding thickness
% credited, whether the cladding is added to the given thickness (input
% item 1118 = 2) and the total thickness with the cladding.


 CLADDING OF THE TUBESHEET (ASME VIII-1 UHX-13.5.1)
 --------------------------------------------------
 Tubesheet material:
  {
 Cladding material:
  {
 Tubesheet allowable stress, S ...................{
 Tubesheet base thickness (without cladding) .....{
 Cladding allowable stress, S' ...................{
 Cladding thickness, tclad .......................{
 Cladding factor, min(1, S'/S) ...................{
 Cladding thickness credited, factor x tclad .....{
 Cladding added to the given thickness ...........{
 Tubesheet thickness with the cladding ...........{
