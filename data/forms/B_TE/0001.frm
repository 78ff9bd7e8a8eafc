% Thick-joint server rows of one side, columns 1 to 6.


 THICK JOINT - RESULT ROWS, {
 Allowable 1.5 S .... {       S_PS .... {       {
 Stresses in {
 Code Row                       Col 1   Col 2   Col 3   Col 4   Col 5   Col 6
                                                                               X
