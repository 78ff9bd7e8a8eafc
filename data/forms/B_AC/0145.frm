% ASME VIII-1 UHX-13.5.10, shell with bands (the kettle): the axial
% membrane stress of the shell's stub at the tubesheet and of its three
% parts; a part the analysis left at zero prints as '-'.


 SHELL AXIAL MEMBRANE STRESS, SHELL WITH BANDS (ASME VIII-1 UHX-13.5.10)
 Shell stub at the tubesheet, sigma,s,m ........ {
 Cone large end, sigma,1 ....................... {
 Cone small end, sigma,2 ....................... {
 Kettle cylinder, sigma,3 ...................... {
