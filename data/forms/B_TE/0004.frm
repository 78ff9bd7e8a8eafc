% Thick-joint server: one result row, columns 7 to 10.


 {  {                                       {       {       {       {      {
                                                                               X
