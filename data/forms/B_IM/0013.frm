% Tubesheet configuration (d): gasketed with the shell and with the
% channel (UHX-12.1, UHX-13.1, UHX-14.1; VIII-2 4.18).
% The figure TSCFGD.KMD of the program folder covers rows 4-20, columns 2-79.
<TSCFGD 2 4 79 20>

 {                        Configuration {
 TUBESHEET GASKETED WITH SHELL AND CHANNEL

