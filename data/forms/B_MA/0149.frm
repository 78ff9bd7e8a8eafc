% ASME VIII-1 UHX-13 fixed tubesheet, second analysis sweep with the
% expansion joint taken as flexible, load cases 1 to 4: the effective
% pressure Pe', the tubesheet bending and shear stresses, the tube
% stresses, the shell and channel stresses, each against its allowable,
% and the second shell membrane check (signed stress, allowable and the
% compressive allowable, negated).


 FLEXIBLE EXPANSION JOINT - LOAD CASES 1 TO 4, SECOND SWEEP (UHX-13.5)
 Case Pe'       sigma     sigma all tau       tau all
      {
 1    {         {         {         {         {
 2    {         {         {         {         {
 3    {         {         {         {         {
 4    {         {         {         {         {
 Case sigma t,1 sigma t,2 St        Stb       sigma s   sigma s all
 1    {         {         {         {         {         {
 2    {         {         {         {         {         {
 3    {         {         {         {         {         {
 4    {         {         {         {         {         {
 Case sigma c   sigma c   sigma s,m sigma s,m -compr.
                all       axial     allow.    allow.
 1    {         {         {         {         {
 2    {         {         {         {         {
 3    {         {         {         {         {
 4    {         {         {         {         {
 sigma s,m axial: the shell membrane stress of the compression check.
