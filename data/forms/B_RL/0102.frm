% U-tube tubesheet, ASME VIII-2 4.18.6 and 4.18.7.4 step 1: tube field,
% gasket diameters, groove depths, bolt loads, tubesheet diameter and
% thickness, and the pressures Ps, Pt of the load case that governs the
% required thickness (Table 4.18.7).


 TUBE FIELD AND TUBESHEET DATA (VIII-2 4.18.6, 4.18.7.4 step 1)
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
 Tubesheet OD, A .... {              Lane length, DL ....... {
 Thickness worked, h  {              Total with cladding ... {
 {
 Governing load case: shell side pressure, Ps ..... {
                      tube side pressure, Pt ...... {
