% Axial compression (VIII-2 4.4.12.2(a), 4.4.5.1). Fields: Do, tc (length);
% Do/tc; Fha, Fxa (stress); the Fxa1 equation (24), Fxa1 (stress), its number
% (8); Fxa2, Fxe (stress); the Cx equation (27), Cx, its number (8).



 AXIAL COMPRESSION (ASME VIII-2 4.4.12.2, 4.4.5.1)
 -------------------------------------------------
 Outside diameter ...................... Do  {
 Corroded thickness .................... tc  {
 Diameter to thickness ............... Do/tc  {
 Allowable hoop compressive stress ... Fha  {
 Allowable axial compressive stress .. Fxa  {
 Fxa1 = {                          {                      {
 Fxa2 = Fxe/FS .......................... {
 Elastic buckling stress, Cx Ey tc/Do .. Fxe {
 Cx = {                              {             {
