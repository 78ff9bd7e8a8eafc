% Tubesheet configuration (e): gasketed with the shell, integral with the
% channel (UHX-12.1, UHX-13.1, UHX-14.1; VIII-2 4.18).


 {                        Configuration {
 TUBESHEET GASKETED WITH THE SHELL, INTEGRAL WITH THE CHANNEL

            Channel                 Shell
                         |   |  |
      ===================+   |  |========
                         |   |  <- tubesheet
      ===================+   |  |========
                         |   |  |
