% Flanged-and-flued joint: the seven load cases (TEMA RCB-8): axial force Na, load term p,
% edge moments Ma, Mb, membrane displacements wa, wb (x 1e6), pressure parts of R1, R2.


 {   JOINT LOAD CASES     Spring rate, K ... {
 Plate pressure, P .. {            Axial term a .. {       Given K .. {
 Axial term c ....... {            Axial term d .. {       Term b ... {
 case      1        2        3        4        5        6        7
 Na        {        {        {        {        {        {        {
 p         {        {        {        {        {        {        {
 Ma        {        {        {        {        {        {        {
 Mb        {        {        {        {        {        {        {
 wa e6     {        {        {        {        {        {        {
 wb e6     {        {        {        {        {        {        {
 R1 q      {        {        {        {        {        {        {
 R2 q      {        {        {        {        {        {        {
