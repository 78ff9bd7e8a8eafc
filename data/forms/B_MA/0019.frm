% Flanged-and-flued joint: the seven load cases with the fixed-tubesheet load set: per case the
% shell-side and tube-side metal temperatures Ts, Tt, Pd and the differential expansion dL of
% the operating load case it stands for (a design case has a dash).


 {   JOINT LOAD CASES     Spring rate, K ... {
 Plate pressure, P .. {            Axial term a .. {       Given K .. {
 Axial term c ....... {            Axial term d .. {       Term b ... {
 case      1        2        3        4        5        6        7
 Ts        {        {        {        {        {        {        {
 Tt        {        {        {        {        {        {        {
 Pd        {        {        {        {        {        {        {
 dL        {        {        {        {        {        {        {
 Na        {        {        {        {        {        {        {
 p         {        {        {        {        {        {        {
 Ma        {        {        {        {        {        {        {
 Mb        {        {        {        {        {        {        {
 wa e6     {        {        {        {        {        {        {
 wb e6     {        {        {        {        {        {        {
 R1 q      {        {        {        {        {        {        {
 R2 q      {        {        {        {        {        {        {
