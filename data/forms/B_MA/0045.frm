% ASME VIII-1 UHX-13.7 fixed tubesheet: the pressure cases 1 to 4
% recomputed with the reduced moduli E*s = facts Es and E*c = factc Ec:
% the shell and channel coefficients, F, Phi, Q1, QZ1, QZ2, U, then PW,
% Prim, Pe, Q2, Q3, Fm and the bending stress sigma.


 RECALCULATION WITH THE REDUCED MODULI (UHX-13.7)
 Case facts     factc     E*s       E*c       ks        kc        lambda s
                          {         {
 1    {         {         {         {         {         {         {
 2    {         {         {         {         {         {         {
 3    {         {         {         {         {         {         {
 4    {         {         {         {         {         {         {
 Case lambda c  F         Phi       Q1        QZ1       QZ2       U
 1    {         {         {         {         {         {         {
 2    {         {         {         {         {         {         {
 3    {         {         {         {         {         {         {
 4    {         {         {         {         {         {         {
 Case PW        Prim      Pe        Q2        Q3        Fm        sigma
      {         {         {                                       {
 1    {         {         {         {         {         {         {
 2    {         {         {         {         {         {         {
 3    {         {         {         {         {         {         {
 4    {         {         {         {         {         {         {
