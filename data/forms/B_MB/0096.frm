% ASME VIII-1 UHX-13 fixed tubesheet, the operating load cases 9 to 13
% given case by case: the shell axial membrane stress at the tubesheet
% (absolute value) against its allowable, with the factor on the allowable
% of the pressure cases; where the stress is compressive, the signed
% stress against the compressive allowable (UG-23(b)).


 SHELL AXIAL MEMBRANE STRESS, LOAD CASES 9 TO 13   Stresses in {
 Load case     9            10           11           12           13
 Description   {            {            {            {            {
 |sigma,s,m| ..{            {            {            {            {
 Allowable ....{            {            {            {            {
 Factor on the allowable of the pressure cases ... {
 Compressive   {            {            {            {            {
 Allowable ....{            {            {            {            {
