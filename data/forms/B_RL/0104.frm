% U-tube tubesheet, ASME VIII-2 4.18.7.4 step 1: the effective depth of the
% tube-side pass-partition groove hg' (less the corrosion allowance or the
% cladding, plus the shell-side groove).


 EFFECTIVE PASS-PARTITION GROOVE DEPTH (VIII-2 4.18.7.4 step 1)

 hg' = {                            = {
