% Tubesheet configuration (b): integral with the shell, gasketed with the
% channel and extended as a flange (UHX-12.1, UHX-13.1, UHX-14.1;
% VIII-2 4.18).


 {                        Configuration {
 TUBESHEET INTEGRAL WITH THE SHELL, GASKETED WITH THE CHANNEL (EXTENDED)

            Channel               Shell
              |  |   |   |
      ========|  |===|   |
                 |   +===========================
                 |   |  <- tubesheet
                 |   +===========================
      ========|  |===|   |
              |  |   |   |
