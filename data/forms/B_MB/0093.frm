% ASME VIII-1 UHX-13.4 fixed tubesheet, load cases 1 to 8: the shell-side
% and tube-side pressures Ps and Pt, the axial differential thermal
% expansion gamma, the pressure terms of the radial thermal expansion P*s
% and P*c (UHX-13.8) and the flange bolt load W* of the case.


 PRESSURES AND THERMAL TERMS PER LOAD CASE (UHX-13.4)
 Case Ps        Pt        gamma{    P*s       P*c       W*
      {         {         {         {         {         {
 1    {         {         {         {         {         {
 2    {         {         {         {         {         {
 3    {         {         {         {         {         {
 4    {         {         {         {         {         {
 5    {         {         {         {         {         {
 6    {         {         {         {         {         {
 7    {         {         {         {         {         {
 8    {         {         {         {         {         {
 gamma*: the axial differential expansion of the shell with its bands;
 W*: the flange bolt load of the case, the W* of PW (UHX-13.5.6).
