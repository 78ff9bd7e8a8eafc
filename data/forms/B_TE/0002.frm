% Thick-joint server rows of one side, columns 7 to 10.


 THICK JOINT - RESULT ROWS, {
 Stresses in {
 Code Row                                      Col 7   Col 8   Col 9  Col 10
                                                                               X
