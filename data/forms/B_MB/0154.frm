% Fixed tubesheet, ASME VIII-1 UHX-13.5.1: the outside diameter A the
% analysis used when the user gave the tubesheet diameter.


 TUBESHEET OUTSIDE DIAMETER USED IN THE ANALYSIS (UHX-13.5.1)
 Outside diameter, A ....{
