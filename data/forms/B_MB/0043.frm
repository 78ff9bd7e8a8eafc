% Stationary tubesheet of a U-tube or floating-head bundle by TEMA RCB-7:
% general data. Fields: component name (24), tubesheet material (65); the
% unit, then shell side and tube side of the design pressures, corrosion
% allowances, outside diameters and wall thicknesses of shell and channel;
% design temperature, allowable stress S, tubesheet OD, shear perimeter DL.


 {                        TEMA TUBESHEET - GENERAL DATA (TEMA RCB-7.13)
 Material  {
 -----------------------------------------------------------------------------
                                         Unit       Shell side    Tube side
 Design pressure, Ps / Pt ............. {          {             {
 Corrosion allowance .................. {          {             {
 Outside diameter, shell / channel .... {          {             {
 Wall thickness, shell / channel ...... {          {             {
 Design temperature, T ................ {          {
 Allowable stress of the tubesheet, S . {          {
 Tubesheet outside diameter ........... {          {
 Shear perimeter diameter, DL ......... {          {
