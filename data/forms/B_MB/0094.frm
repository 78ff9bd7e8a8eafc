% ASME VIII-1 UHX-13.5.6 fixed tubesheet, load cases 1 to 8: the terms of
% the effective pressure Pe = J Ks,t / (1 + J Ks,t [QZ1 + (rhos - 1) QZ2])
% (Ps' - Pt' + Pgamma + Pomega + PW + Prim), as first computed.


 EFFECTIVE PRESSURE PER LOAD CASE (UHX-13.5.6)
 Case Ps'       Pt'       Pgamma    Pomega    PW        Prim      Pe
      {         {         {         {         {         {         {
 1    {         {         {         {         {         {         {
 2    {         {         {         {         {         {         {
 3    {         {         {         {         {         {         {
 4    {         {         {         {         {         {         {
 5    {         {         {         {         {         {         {
 6    {         {         {         {         {         {         {
 7    {         {         {         {         {         {         {
 8    {         {         {         {         {         {         {
