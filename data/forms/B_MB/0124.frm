% U-tube tubesheet, ASME VIII-1 UHX-12.5 and UHX-11.5.1: tube field,
% gasket diameters, groove depths, bolt loads, tubesheet diameter and
% thickness, ligament efficiency mu = (p-dt)/p and the effective hole
% diameter d* = MAX[dt-2tt(Et/E)(St/S)rho, dt-2tt].


 TUBE FIELD AND EFFECTIVE HOLE DIAMETER (UHX-12.5.1, UHX-11.5.1)
 Tube OD, dt ........ {              Tube wall, tt ......... {
 Number of tubes, Nt  {              Tube pitch, p ......... {
 OTL diameter, Do ... {              ro = (Do-dt)/2 ........ {
 Expansion ratio rho  {              Expanded length, ltx .. {
 Gasket diam., Gs ... {              Gasket diam., Gc ...... {
 Lane width, UL ..... {              Larger of Gs, Gc ...... {
 Tube side corr., ct  {              Groove depth, hgt ..... {
 Shell side corr., cs {              Groove depth, hgs ..... {
 Tube wall allowance  {              hg'={                           {
 Bolt circle, C ..... {              Flange load, W ........ {
 {             {                     {             {
 Tubesheet OD ....... {              Lane length, DL ....... {
 Tube layout area, Ap {              Perimeter, Cp ......... {
 {                     {   {          {
 Thickness worked, h  {              Total with cladding ... {
 {
 Ligament efficiency, mu .... {        dt-2tt(Et/E)(St/S)rho . {
 dt-2tt ..................... {        d* .................... {
 4 Do p ..................... {
