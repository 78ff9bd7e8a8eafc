% Tubesheet configuration (a): integral with the shell and with the
% channel (UHX-12.1, UHX-13.1, UHX-14.1; VIII-2 4.18).


 {                        Configuration {
 TUBESHEET INTEGRAL WITH SHELL AND CHANNEL

            Channel               Shell
      ====================++====================
                          ||
                          ||  <- tubesheet
                          ||
      ====================++====================
