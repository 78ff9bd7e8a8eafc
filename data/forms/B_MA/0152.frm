% ASME VIII-1 UHX-13 fixed tubesheet with a kettle shell: whether the
% kettle geometry lies within the range of the band model (cone angle,
% cone length against the shell diameter, kettle diameter against 2.17
% shell diameters) and so whether its axial rigidity can be used.


 KETTLE SHELL - APPLICABILITY OF THE BAND MODEL (ASME VIII-1 UHX-13)
 ---------------------------------------------------------------------
 Cone half-apex angle, alpha .......................{           degrees
   (at most 30 degrees; 60 with input item 1109 = 2)
 Cone length over shell diameter, Lc/D .............{
   (from 0.5 to 1.5)
 Cone inside diameter, large end, Dk ...............{
 Limit of Dk, 2.17 D ...............................{
 The kettle geometry {
 and the axial rigidity Ks of the kettle shell {
