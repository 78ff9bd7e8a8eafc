% Allowable compressive stresses and the governing ones with hoop
% compression. Fields: Fha, Fxa, Fca, Fba, Fva; the governing Fxha, Fbha,
% Fhba, Fvha, Fhva (stress, or '-' when none governs).



 ALLOWABLE COMPRESSIVE STRESSES (ASME VIII-2 4.4.12)
 ---------------------------------------------------
 Hoop compression ...................... Fha  {
 Axial compression ..................... Fxa  {
 Axial compression as a column ......... Fca  {
 Bending ............................... Fba  {
 Shear ................................. Fva  {

 With hoop compression, at the governing combination:
 Axial ................................ Fxha  {
 Bending ............................... Fbha  {
 Hoop with bending ..................... Fhba  {
 Shear ................................. Fvha  {
 Hoop with shear ....................... Fhva  {
