% Thick-joint server: one result row, columns 1 to 6.


 {  {                       {       {       {       {       {       {      {
                                                                               X
