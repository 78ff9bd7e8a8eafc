% Column buckling and bending (VIII-2 4.4.12.2, 4.4.5.2). Fields: the c
% equation (15), c, its number (8); lambda_c, K Lu/rg; the Fca equation (32),
% Fca (stress), its number (8); gamma; the Fba equation (24), Fba (stress),
% its number (8).



 COLUMN BUCKLING AND BENDING (ASME VIII-2 4.4.12.2, 4.4.5.2)
 -----------------------------------------------------------
 c = {                    {             {
 Slenderness factor ............ lambda_c  {
 Slenderness ratio, K = 2.1 ...... K Lu/rg  {
 Fca = {
       {                          {
 gamma = Do Sy/(Ey tc) ............. gamma  {
 Fba = {                          {                      {
