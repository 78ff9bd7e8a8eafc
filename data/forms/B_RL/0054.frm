% ASME VIII-2 4.18.8 fixed tubesheet, load cases 1 to 8, under the vessel's
% division and class: the shell-side and tube-side pressures Ps and Pt, the
% axial differential thermal expansion gamma, the pressure terms of the
% radial thermal expansion P*s and P*c and the flange bolt load W* of the
% case (the VIII-2 form of the VIII-1 page B_MB0093).


 {
 PRESSURES AND THERMAL TERMS PER LOAD CASE (VIII-2 4.18.8)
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
 W*: the flange bolt load of the case, the W* of the equivalent pressure PW.
