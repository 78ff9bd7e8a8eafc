% Stationary tubesheet of a double-tubesheet U-tube bundle by TEMA RCB-7:
% general data. As B_MB0043 with the inner tubesheet's material (60) after
% the outer tubesheet's (65).


 {                        TEMA TUBESHEET - GENERAL DATA (TEMA RCB-7.13)
 Material  {
 Inner tubesheet material  {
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
