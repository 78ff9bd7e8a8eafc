% Change codes: the report language asked for by the keyword LANG has no
% language file. Field: the language code asked for.


 REPORT LANGUAGE NOT AVAILABLE
 -----------------------------

 Language code asked for by LANG ..... {

 Codes: 1 English, 2 French, 3 Spanish, 4 German, 5 Italian, 6 Chinese.
 The language file of the code (G_ENGLIS .. G_CHINES, type PDA) is not in
 the program's data folder; the change-code line that asks for it is not used.
