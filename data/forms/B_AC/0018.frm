% Loads on the nozzle attachment welds, ASME VIII-1 UG-41(b): the total
% load W and the loads of the failure paths 1-1, 2-2 and 3-3.


 LOADS ON THE ATTACHMENT WELDS (ASME VIII-1 UG-41(b))
 Total load on the welds:
   W    = {                                      {
 Path 1-1 (through the neck wall and the outer weld):
   W1-1 = (A2+A5+A41+A42)*Sv ................... {
 Path 2-2 (through the welds to the shell):
   W2-2 = {                                      {
 Path 3-3 (through the groove and the outer pad weld):
   W3-3 = {                                      {
